/*
 * Runs a particle burst from birth to death on the CPU. The constructor repairs the settings once,
 * so the later steps can rely on finite values, ordered ranges and lifetimes above zero. OnEnable
 * then turns each emission into particles, and every Update ages, moves and recolours them by
 * looking their emission up again through a stored index. When the list runs empty the object is
 * switched off, and the next enable starts a new burst from the same settings.
 */
#include "platform/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/GameObject.h"
#include "platform/RandomStream.h"
#include "platform/Time.h"

namespace wyrm
{
namespace
{
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

float FiniteOr(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// The finite test has to come first: std::max(NaN, 0) would return the NaN. Infinity also becomes
// 0 rather than a huge value.
float NonNegative(float value)
{
    return std::max(FiniteOr(value, 0.0f), 0.0f);
}

void Order(float& low, float& high)
{
    if (low > high)
    {
        std::swap(low, high);
    }
}

// The angles are left at their defaults, so sparkles fly in all directions, and an end size of 0
// lets them shrink away.
ParticleBurst::Emission Sparkles(int count, float spread, Color start, Color end)
{
    ParticleBurst::Emission sparkles;
    sparkles.m_Count = count;
    sparkles.m_SpeedMin = 0.3f;
    sparkles.m_SpeedMax = 1.2f;
    sparkles.m_SpawnRadius = spread;
    sparkles.m_Gravity = -0.4f;
    sparkles.m_Drag = 1.5f;
    sparkles.m_LifetimeMin = 0.45f;
    sparkles.m_LifetimeMax = 0.8f;
    sparkles.m_StartSize = 0.1f;
    sparkles.m_EndSize = 0.0f;
    sparkles.m_StartColor = start;
    sparkles.m_EndColor = end;
    return sparkles;
}
}  // namespace

ParticleBurst::Settings ParticleBurst::SpawnPreset()
{
    Emission rising;
    rising.m_Count = 16;
    // 60 to 120 degrees is a cone of 30 degrees either side of straight up, which is 90.
    rising.m_AngleMin = 60.0f;
    rising.m_AngleMax = 120.0f;
    rising.m_SpeedMin = 0.8f;
    rising.m_SpeedMax = 1.6f;
    rising.m_SpawnRadius = 0.35f;
    rising.m_Gravity = -0.6f;
    rising.m_Drag = 1.5f;
    rising.m_LifetimeMin = 0.35f;
    rising.m_LifetimeMax = 0.6f;
    rising.m_StartSize = 0.16f;
    rising.m_EndSize = 0.02f;
    rising.m_StartColor = Color::Rgb(0xE8FBFF);
    rising.m_EndColor = Color::Rgb(0x8FDFFF, 0);
    return Settings{{rising}};
}

ParticleBurst::Settings ParticleBurst::MergePreset()
{
    // With no speed or spawn radius set, this single particle stays on the emitter and only grows,
    // from 0.5 to 1.3 in a quarter of a second, while it fades out.
    Emission flash;
    flash.m_Count = 1;
    flash.m_LifetimeMin = 0.25f;
    flash.m_LifetimeMax = 0.25f;
    flash.m_StartSize = 0.5f;
    flash.m_EndSize = 1.3f;
    flash.m_StartColor = Color::Rgb(0xFFFFFF, 220);
    flash.m_EndColor = Color::Rgb(0xFFF3B0, 0);

    Emission ring;
    ring.m_Count = 20;
    ring.m_Ring = true;
    ring.m_SpeedMin = 2.2f;
    ring.m_SpeedMax = 2.6f;
    // Strong drag makes the ring shoot out and then slow down: at 0.02 s per frame each particle
    // keeps 1 - 3.0 * 0.02 = 94% of its speed per frame.
    ring.m_Drag = 3.0f;
    ring.m_LifetimeMin = 0.5f;
    ring.m_LifetimeMax = 0.65f;
    ring.m_StartSize = 0.14f;
    ring.m_EndSize = 0.04f;
    ring.m_StartColor = Color::Rgb(0xFFF3B0);
    ring.m_EndColor = Color::Rgb(0xFFB300, 0);

    return Settings{
        {flash, ring, Sparkles(12, 0.25f, Color::Rgb(0xFFFFFF), Color::Rgb(0xFFE680, 0))}};
}

ParticleBurst::Settings ParticleBurst::ExplosionPreset()
{
    Emission fire;
    fire.m_Count = 22;
    fire.m_SpeedMin = 1.5f;
    fire.m_SpeedMax = 3.5f;
    fire.m_SpawnRadius = 0.1f;
    fire.m_Gravity = 3.0f;
    fire.m_Drag = 1.2f;
    fire.m_LifetimeMin = 0.4f;
    fire.m_LifetimeMax = 0.8f;
    fire.m_StartSize = 0.22f;
    fire.m_EndSize = 0.05f;
    fire.m_StartColor = Color::Rgb(0xFFD36B);
    fire.m_EndColor = Color::Rgb(0xFF5A1F, 0);

    // Smoke behaves the opposite way to the fire: it grows instead of shrinking, rises through
    // negative gravity, and outlives the fire by up to 0.2 s, so it is what ends the effect.
    Emission smoke;
    smoke.m_Count = 10;
    smoke.m_SpeedMin = 0.4f;
    smoke.m_SpeedMax = 1.2f;
    smoke.m_SpawnRadius = 0.2f;
    smoke.m_Gravity = -0.4f;
    smoke.m_Drag = 1.0f;
    smoke.m_LifetimeMin = 0.7f;
    smoke.m_LifetimeMax = 1.0f;
    smoke.m_StartSize = 0.2f;
    smoke.m_EndSize = 0.45f;
    smoke.m_StartColor = Color::Rgb(0x8A8A8A, 200);
    smoke.m_EndColor = Color::Rgb(0x5A5A5A, 0);

    return Settings{{fire, smoke}};
}

ParticleBurst::ParticleBurst(Settings settings) : m_Settings(Sanitised(std::move(settings))) {}

ParticleBurst::Settings ParticleBurst::Sanitised(Settings settings)
{
    if (settings.m_Emissions.size() > kMaxEmissions)
    {
        settings.m_Emissions.resize(kMaxEmissions);
    }
    // The particle budget is shared by all groups and served in list order, so later groups lose
    // first: counts of 400, 200 and 50 become 400, 112 and 0.
    std::size_t budget = kMaxParticles;
    for (Emission& e : settings.m_Emissions)
    {
        // A negative count is raised to 0 before the conversion to an unsigned type; otherwise -1
        // would turn into a huge number and take the whole budget.
        e.m_Count = static_cast<int>(std::min<std::size_t>(std::max(e.m_Count, 0), budget));
        budget -= static_cast<std::size_t>(e.m_Count);
        e.m_AngleMin = FiniteOr(e.m_AngleMin, 0.0f);
        // Falls back to the minimum repaired on the line before, so a bad maximum gives a single
        // fixed angle.
        e.m_AngleMax = FiniteOr(e.m_AngleMax, e.m_AngleMin);
        e.m_SpeedMin = NonNegative(e.m_SpeedMin);
        e.m_SpeedMax = NonNegative(e.m_SpeedMax);
        e.m_SpawnRadius = NonNegative(e.m_SpawnRadius);
        e.m_Gravity = FiniteOr(e.m_Gravity, 0.0f);
        e.m_Drag = NonNegative(e.m_Drag);
        // A NaN lifetime would keep the effect alive for ever and starve its pool.
        e.m_LifetimeMin =
            std::clamp(FiniteOr(e.m_LifetimeMin, kMinLifetime), kMinLifetime, kMaxLifetime);
        e.m_LifetimeMax =
            std::clamp(FiniteOr(e.m_LifetimeMax, kMinLifetime), kMinLifetime, kMaxLifetime);
        e.m_StartSize = NonNegative(e.m_StartSize);
        e.m_EndSize = NonNegative(e.m_EndSize);
        // Ordering comes after the repairs because a repair can turn a pair round: a speed range
        // of 2 to NaN becomes 2 to 0 and is then swapped to 0 to 2.
        Order(e.m_AngleMin, e.m_AngleMax);
        Order(e.m_SpeedMin, e.m_SpeedMax);
        Order(e.m_LifetimeMin, e.m_LifetimeMax);
    }
    return settings;
}

void ParticleBurst::OnEnable()
{
    m_Particles.clear();
    // Only the x scale counts, and its sign is dropped so that a mirrored object does not get
    // negative sizes. It is read once per burst; scaling the object later does not change
    // particles in flight.
    m_Scale = std::fabs(FiniteOr(GetTransform().WorldScale().x, 1.0f));
    for (std::size_t i = 0; i < m_Settings.m_Emissions.size(); ++i)
    {
        // The narrowing cast loses nothing, since Sanitised leaves at most kMaxEmissions groups.
        Emit(m_Settings.m_Emissions[i], static_cast<std::uint8_t>(i));
    }
}

void ParticleBurst::Emit(const Emission& emission, std::uint8_t index)
{
    RandomStream& random = Random::Cosmetic();
    const Vector3 origin = GetTransform().WorldPosition();
    const float turn = GetTransform().WorldRotation();
    for (int i = 0; i < emission.m_Count; ++i)
    {
        // Dividing by the count, not by count - 1, keeps the last ring particle off the first: 20
        // particles from 0 degrees sit 18 apart and end at 342. A count of 0 never reaches the
        // division.
        const float degrees = emission.m_Ring
                                  ? emission.m_AngleMin + 360.0f * static_cast<float>(i) /
                                                              static_cast<float>(emission.m_Count)
                                  : random.Range(emission.m_AngleMin, emission.m_AngleMax);
        const float direction = (degrees + turn) * kDegreesToRadians;
        const float speed = random.Range(emission.m_SpeedMin, emission.m_SpeedMax) * m_Scale;
        // Square root of the draw: start points spread evenly over the disc, not bunched inside.
        const float radius = emission.m_SpawnRadius * std::sqrt(random.Value01()) * m_Scale;
        const float around = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);

        Particle particle;
        particle.m_Position =
            origin + Vector3{radius * std::cos(around), radius * std::sin(around), 0.0f};
        particle.m_Velocity = {speed * std::cos(direction), speed * std::sin(direction), 0.0f};
        particle.m_Size = emission.m_StartSize * m_Scale;
        particle.m_Color = emission.m_StartColor;
        particle.m_Lifetime = random.Range(emission.m_LifetimeMin, emission.m_LifetimeMax);
        particle.m_Emission = index;
        m_Particles.push_back(particle);
    }
}

void ParticleBurst::Update()
{
    const float dt = Time::DeltaTime();
    for (Particle& p : m_Particles)
    {
        const Emission& e = m_Settings.m_Emissions[p.m_Emission];
        p.m_Age += dt;
        // Without the lower bound a long frame would reverse the motion: drag 3.0 over 0.5 s gives
        // 1 - 1.5 = -0.5, which is held at 0 instead.
        p.m_Velocity = p.m_Velocity * std::max(0.0f, 1.0f - e.m_Drag * dt);
        p.m_Velocity.y -= e.m_Gravity * m_Scale * dt;
        p.m_Position = p.m_Position + p.m_Velocity * dt;
        // Held at 1 so that a particle past its lifetime does not overshoot its end size and
        // colour. Half-way through, a size going from 0.22 to 0.05 is 0.135 before scaling.
        const float life = std::min(p.m_Age / p.m_Lifetime, 1.0f);
        p.m_Size = (e.m_StartSize + (e.m_EndSize - e.m_StartSize) * life) * m_Scale;
        p.m_Color = e.m_StartColor.Lerp(e.m_EndColor, life);
    }
    // Removal waits until the loop is over, because erasing inside it would invalidate its
    // iterators.
    std::erase_if(m_Particles, [](const Particle& p) { return p.m_Age >= p.m_Lifetime; });
    // A burst whose settings hold no particles also ends here, on its first Update.
    if (m_Particles.empty())
    {
        Object().SetActive(false);
    }
}

void ParticleBurst::OnDisable()
{
    m_Particles.clear();
}

}  // namespace wyrm
