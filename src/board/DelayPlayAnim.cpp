#include "board/DelayPlayAnim.h"

#include "core/SoundManager.h"
#include "platform/Time.h"
#include "platform/ui/LoopAnimation.h"

namespace wyrm
{

void DelayPlayAnim::OnEnable()
{
    m_StartPlay = true;
    if (m_Anim != nullptr)
    {
        m_Anim->Play();
        m_Anim->m_Speed = 0.0f;
    }
}

void DelayPlayAnim::OnDisable()
{
    m_StartPlay = false;
}

void DelayPlayAnim::Update()
{
    if (!m_StartPlay)
    {
        return;
    }
    m_Timer += Time::DeltaTime();
    // Written so that a delay that is not a number starts at once instead of never.
    if (m_Timer < m_DelayTime)
    {
        return;
    }
    if (m_PlaySound)
    {
        SoundManager::PlayAudio(m_SoundName, 1.0f, 1.0f);
    }
    if (m_Anim != nullptr)
    {
        m_Anim->m_Speed = 1.0f;
    }
    m_StartPlay = false;
    m_Timer = 0.0f;
}

}  // namespace wyrm
