/*
 * Draws each particle of the object's burst as two ellipses, placed by the main camera's
 * WorldToScreen and sized by its PixelsPerWorldUnit.
 */
#include "platform/render/ParticleView.h"

#include "platform/GameObject.h"
#include "platform/ParticleBurst.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace wyrm
{

void ParticleView::Draw(DrawList& drawList) const
{
    const auto* burst = Object().GetComponent<ParticleBurst>();
    const Camera* camera = Camera::Main();
    if (burst == nullptr || camera == nullptr)
    {
        return;
    }
    const float pixels = camera->PixelsPerWorldUnit();
    for (const ParticleBurst::Particle& particle : burst->Particles())
    {
        const Vector2 centre = camera->WorldToScreen(particle.m_Position);
        // The particle's size is a diameter in world units: 0.2 at 192 reference units per world
        // unit gives a radius of 19.2.
        const float radius = particle.m_Size * 0.5f * pixels;
        const Color color = particle.m_Color.Tinted(m_Color);
        // A faint halo under a bright core reads as a soft glow.
        drawList.FillEllipse(centre, {radius * 1.6f, radius * 1.6f}, color.Faded(0.3f), 12);
        // Added after the halo so that it paints on top.
        drawList.FillEllipse(centre, {radius, radius}, color, 12);
    }
}

}  // namespace wyrm
