#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace wyrm
{

// A short one-shot particle effect (particles-lite). Each time its object is enabled it emits
// every particle of its settings at once from the object's world position, turned by the
// object's rotation and scaled by its world scale; Update moves them in world space with the
// scaled frame time (so effects freeze with the game), and when the last particle has died the
// component deactivates its own object. That self-deactivation is what hands a pooled effect
// back to its pool. Draws come from the cosmetic random stream, so effects never disturb
// gameplay or battle randomness.
class ParticleBurst : public Component
{
public:
    // One live particle, in world space; the renderer draws Particles() as soft dots.
    struct Particle
    {
        Vector3 m_Position;
        Vector3 m_Velocity;
        float m_Size = 0.0f;
        Color m_Color;
        float m_Age = 0.0f;
        float m_Lifetime = 1.0f;
        std::uint8_t m_Emission = 0;
    };

    // One group of identical particles of a burst. Angles are in degrees about the view axis
    // (0 right, 90 up), relative to the object's rotation; lengths are world units at scale 1.
    struct Emission
    {
        int m_Count = 0;
        // A ring: directions evenly spread around the full circle starting at m_AngleMin.
        // Otherwise each direction is random in [m_AngleMin, m_AngleMax].
        bool m_Ring = false;
        float m_AngleMin = 0.0f;
        float m_AngleMax = 360.0f;
        float m_SpeedMin = 0.0f;
        float m_SpeedMax = 0.0f;
        // Start points are spread over a disc of this radius around the emitter.
        float m_SpawnRadius = 0.0f;
        // Downward pull in units/s²; negative values make particles drift upwards.
        float m_Gravity = 0.0f;
        // Share of the velocity lost per second.
        float m_Drag = 0.0f;
        float m_LifetimeMin = 0.5f;
        float m_LifetimeMax = 0.5f;
        float m_StartSize = 0.1f;
        float m_EndSize = 0.1f;
        // Colour over life, alpha included: start at birth, end at death.
        Color m_StartColor;
        Color m_EndColor;
    };

    struct Settings
    {
        std::vector<Emission> m_Emissions;
    };

    static constexpr std::size_t kMaxParticles = 512;
    static constexpr std::size_t kMaxEmissions = 8;
    static constexpr float kMinLifetime = 0.01f;
    static constexpr float kMaxLifetime = 10.0f;

    // A soft upward sparkle where a dragon appears (about 0.6 s).
    static Settings SpawnPreset();
    // A bright ring with a flash and sparkles where two dragons merge (about 0.8 s).
    static Settings MergePreset();
    // An orange burst falling under gravity with rising grey smoke (about 1 s).
    static Settings ExplosionPreset();

    // Out-of-range settings are clamped: at most kMaxEmissions groups and kMaxParticles
    // particles, lifetimes within [kMinLifetime, kMaxLifetime], so every burst ends.
    explicit ParticleBurst(Settings settings);

    const Settings& GetSettings() const { return m_Settings; }
    const std::vector<Particle>& Particles() const { return m_Particles; }

    // Emits the whole burst.
    void OnEnable() override;
    // Ages and moves the particles; deactivates the object when none is left.
    void Update() override;
    // Drops whatever is still alive, so a reused effect starts clean.
    void OnDisable() override;

private:
    static Settings Sanitised(Settings settings);
    void Emit(const Emission& emission, std::uint8_t index);

    Settings m_Settings;
    std::vector<Particle> m_Particles;
    float m_Scale = 1.0f;
};

}  // namespace wyrm
