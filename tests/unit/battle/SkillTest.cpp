/*
 * Checks which Skill component's table the static Skill::Table answers. The first component to
 * wake publishes its own, a duplicate neither replaces nor clears it, and the answer goes back to
 * null once the publisher is destroyed or the statics are reset.
 */
#include <gtest/gtest.h>

#include "battle/Skill.h"
#include "platform/Scene.h"

namespace wyrm
{
namespace
{

TEST(SkillTest, TheFirstSkillOfTheScenePublishesItsTableUntilItGoes)
{
    Skill::ResetStatics();
    {
        Scene scene;
        Skill& first = scene.CreateObject("Skill").AddComponent<Skill>();
        EXPECT_EQ(Skill::Table(), &first.m_SkillSO);
        // A table assigned after the component woke is the one answered.
        first.m_SkillSO.m_SkillListTable.push_back({ESkill::Claw, "Claw", 1});
        EXPECT_EQ(Skill::Table()->Find(ESkill::Claw)->m_Name, "Claw");

        GameObject& duplicate = scene.CreateObject("Duplicate");
        duplicate.AddComponent<Skill>();
        EXPECT_EQ(Skill::Table(), &first.m_SkillSO);
        scene.Destroy(duplicate);
        // Destroy defers the removal, so without this flush the check below would run while the
        // duplicate still exists.
        scene.FlushDestroyed();
        EXPECT_EQ(Skill::Table(), &first.m_SkillSO);

        scene.Destroy(first.Object());
        scene.FlushDestroyed();
        EXPECT_EQ(Skill::Table(), nullptr);

        scene.CreateObject("Again").AddComponent<Skill>();
        EXPECT_NE(Skill::Table(), nullptr);
    }
    // The scene going takes its table with it.
    EXPECT_EQ(Skill::Table(), nullptr);

    Scene next;
    next.CreateObject("Skill").AddComponent<Skill>();
    Skill::ResetStatics();
    EXPECT_EQ(Skill::Table(), nullptr);
}

}  // namespace
}  // namespace wyrm
