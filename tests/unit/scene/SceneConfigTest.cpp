#include <gtest/gtest.h>

#include <fstream>

#include "scene/AssetValidator.h"
#include "scene/SceneConfig.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
class SceneConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Assets = GameHarness::MakeTempFolder();
        std::filesystem::create_directories(m_Assets / "config");
        // Only the config file varies; the language tables stay the shipped ones.
        std::filesystem::copy(std::filesystem::path(WYRM_SOURCE_ASSETS_DIR) / "i18n",
                              m_Assets / "i18n");
    }
    void TearDown() override { std::filesystem::remove_all(m_Assets); }

    void WriteCore(const std::string& text)
    {
        std::ofstream(m_Assets / SceneConfig::kCoreFile, std::ios::trunc) << text;
    }

    std::filesystem::path m_Assets;
};

TEST_F(SceneConfigTest, TheShippedDataIsValidAndKeepsTheSwitchesOffUnlessDeveloping)
{
    EXPECT_TRUE(AssetValidator::Validate(WYRM_SOURCE_ASSETS_DIR).empty());
    std::vector<std::string> errors;
    const SceneConfig normal = SceneConfig::Load(WYRM_SOURCE_ASSETS_DIR, false, errors);
    const SceneConfig developer = SceneConfig::Load(WYRM_SOURCE_ASSETS_DIR, true, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(normal.m_EventManager.m_LimitQueueProcessing);
    EXPECT_FALSE(normal.m_GameManager.m_DeveloperModeEnabled);
    EXPECT_FALSE(normal.m_GameManager.m_ForceFinishTutorial);
    EXPECT_TRUE(developer.m_GameManager.m_DeveloperModeEnabled);
    EXPECT_TRUE(developer.m_GameManager.m_ForceFinishTutorial);
}

TEST_F(SceneConfigTest, EachFaultNamesTheFileAndTheField)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* expected;
    };
    const std::string valid =
        R"("gameManager": {"developerModeEnabled": false, "forceFinishTutorial": false, "forceNotFinishTutorial": false},
        "developerOverrides": {"gameManager": {"developerModeEnabled": true, "forceFinishTutorial": true, "forceNotFinishTutorial": false}})";
    const std::vector<Case> cases = {
        {"wrong type",
         R"({"eventManager": {"limitQueueProcessing": "no", "queueProcessTime": 0.1}, )",
         "eventManager.limitQueueProcessing: expected true or false"},
        {"out of range",
         R"({"eventManager": {"limitQueueProcessing": false, "queueProcessTime": -1}, )",
         "eventManager.queueProcessTime: expected a number in [0.0, 1.0]"},
        {"missing", R"({"eventManager": {"limitQueueProcessing": false}, )",
         "eventManager.queueProcessTime: missing"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteCore(std::string(c.text) + valid + "}");
        const auto errors = AssetValidator::Validate(m_Assets);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], (m_Assets / SceneConfig::kCoreFile).string() + ": " + c.expected);
    }
}

TEST_F(SceneConfigTest, AFileThatIsNotJsonIsReportedOnceAndTheDefaultsStay)
{
    WriteCore("{ not json");
    std::vector<std::string> errors;
    const SceneConfig config = SceneConfig::Load(m_Assets, false, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("core.json: not a JSON object"), std::string::npos);
    EXPECT_FALSE(config.m_GameManager.m_DeveloperModeEnabled);
    EXPECT_FALSE(AssetValidator::Validate(m_Assets).empty());
}

}  // namespace
}  // namespace wyrm
