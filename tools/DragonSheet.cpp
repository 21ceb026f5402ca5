// dragon_sheet: paints every dragon kind at the levels that show each body variant and skin
// overlay tier into one PNG, so the art can be judged without playing up to level 30.
//
//   dragon_sheet [--out FILE.png] [--time SECONDS] [--width PIXELS]
//
// Rows are the six kinds, columns levels 1, 5, 9, 10, 18, 19, 27, 28 and 30; below them the
// kinds stand larger at levels 1, 9, 27 and 30. The picture keeps the game's 9:16 canvas.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "art/DragonPainter.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/ui/Graphic.h"

namespace wyrm
{
namespace
{
// Indexed by the painter's kind number, so the order must follow it. When kKindCount grows, add a
// name here: the array would still compile, with a null pointer that Label cannot turn into a
// string.
constexpr std::array<const char*, DragonPainter::kKindCount> kKindNames = {
    "Fire", "Earth", "Water", "Air", "Dark", "Light"};
// Nine columns of 120 units fill the 1080 unit width exactly; another level needs a smaller kCell
// in DrawGrid.
constexpr std::array<int, 9> kGridLevels = {1, 5, 9, 10, 18, 19, 27, 28, 30};
constexpr std::array<int, 4> kShowcaseLevels = {1, 9, 27, 30};
constexpr Color kPaper = Color::Rgb(0xF3EBDD);
constexpr Color kSlot = Color::Rgb(0xE2D5BE);
constexpr Color kSlotEdge = Color::Rgb(0xC9B48F);
constexpr Color kLabel = Color::Rgb(0x4A3B2A);

void Label(DrawList& draw, std::string text, const Rect& rect, float size, ETextAlign align,
           bool bold = false)
{
    DrawList::Text label;
    label.m_Text = std::move(text);
    label.m_Rect = rect;
    label.m_Size = size;
    label.m_Color = kLabel;
    label.m_Align = align;
    label.m_Bold = bold;
    draw.AddText(std::move(label));
}

// A board-like slot with a dragon standing in it.
void Cell(DrawList& draw, const Rect& rect, int kind, int level, float time)
{
    // The slot goes first so that the dragon is painted over it. Corner radius and margin scale
    // with the width, so grid and showcase cells keep the same look.
    draw.FillRoundedRect(rect, rect.w * 0.12f, kSlot);
    draw.StrokeRoundedRect(rect, rect.w * 0.12f, 2.0f, kSlotEdge);
    const float margin = rect.w * 0.04f;
    DragonPainter::Paint(
        draw, {rect.x + margin, rect.y + margin, rect.w - 2 * margin, rect.h - 2 * margin}, kind,
        level, Color{}, time);
}

// Draws the whole sheet from the constants above. Its only state is the time, which is the same
// for every dragon, so all of them show the same moment.
class DragonSheet final : public Graphic
{
public:
    explicit DragonSheet(float time) : m_Time(time) {}

    void Draw(DrawList& draw) const override
    {
        // The background covers the full canvas and so has to come before everything else.
        draw.FillGradientRect(DrawList::kReferenceRect, kPaper, Color::Rgb(0xE8DCC6));
        Label(draw, "Dragons by kind and level", {0.0f, 14.0f, 1080.0f, 50.0f}, 40.0f,
              ETextAlign::Center, true);
        DrawGrid(draw);
        DrawShowcase(draw);
    }

private:
    void DrawGrid(DrawList& draw) const
    {
        constexpr float kCell = 120.0f;
        constexpr float kTop = 76.0f;
        for (std::size_t column = 0; column < kGridLevels.size(); ++column)
        {
            const int level = kGridLevels[column];
            // Variant and tier are asked from the painter, so the headings follow its rules when
            // the level limits change.
            Label(draw,
                  "Lv " + std::to_string(level) + "  v" +
                      std::to_string(DragonPainter::LookVariant(level)) + " t" +
                      std::to_string(DragonPainter::OverlayTier(level)),
                  {kCell * static_cast<float>(column), kTop, kCell, 30.0f}, 19.0f,
                  ETextAlign::Center);
        }
        for (int kind = 0; kind < DragonPainter::kKindCount; ++kind)
        {
            // Rows start at 110 and are 160 apart, so the sixth starts at 910. Its cells begin 30
            // lower and are 124 tall, which ends the grid at 1064, above the showcase at 1086.
            const float y = kTop + 34.0f + 160.0f * static_cast<float>(kind);
            Label(draw, kKindNames[static_cast<std::size_t>(kind)], {8.0f, y, 300.0f, 30.0f}, 24.0f,
                  ETextAlign::Left, true);
            for (std::size_t column = 0; column < kGridLevels.size(); ++column)
            {
                // The inset of 3 on each side makes a cell 114 wide and leaves a gap of 6 between
                // neighbours.
                Cell(draw,
                     {kCell * static_cast<float>(column) + 3.0f, y + 30.0f, kCell - 6.0f,
                      kCell + 4.0f},
                     kind, kGridLevels[column], m_Time);
            }
        }
    }

    void DrawShowcase(DrawList& draw) const
    {
        constexpr float kTop = 1086.0f;
        // Six kinds of 180 units fill the 1080 unit width.
        constexpr float kWidth = 180.0f;
        constexpr float kHeight = 200.0f;
        for (std::size_t row = 0; row < kShowcaseLevels.size(); ++row)
        {
            const int level = kShowcaseLevels[row];
            // The fourth row starts at 1086 + 3 * 206 = 1704 and ends at 1904, just inside the
            // 1920 unit height.
            const float y = kTop + (kHeight + 6.0f) * static_cast<float>(row);
            for (int kind = 0; kind < DragonPainter::kKindCount; ++kind)
            {
                const float x = kWidth * static_cast<float>(kind);
                Label(draw,
                      std::string(kKindNames[static_cast<std::size_t>(kind)]) + " " +
                          std::to_string(level),
                      {x, y, kWidth, 28.0f}, 22.0f, ETextAlign::Center);
                // Below the 28 unit label this leaves a square slot of 172 by 172.
                Cell(draw, {x + 4.0f, y + 28.0f, kWidth - 8.0f, kHeight - 28.0f}, kind, level,
                     m_Time);
            }
        }
    }

    float m_Time;
};

struct Options
{
    std::string m_Out = "dragon_sheet.png";
    float m_Time = 1.0f;
    // Two pixels for each of the 1080 units across.
    int m_Width = 2160;
};

// Reads flag and value pairs; a later flag overrides an earlier one. On false, options may already
// be partly changed, so the caller must not use them.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc)
        {
            return false;
        }
        const char* value = argv[++i];
        // Stays null for --out, which takes any text and skips the number check below.
        char* end = nullptr;
        if (flag == "--out")
        {
            options.m_Out = value;
        }
        else if (flag == "--time")
        {
            options.m_Time = std::strtof(value, &end);
        }
        else if (flag == "--width")
        {
            options.m_Width = static_cast<int>(std::strtol(value, &end, 10));
        }
        else
        {
            return false;
        }
        // Text left over after the number refuses the value: "12px" stops at the p.
        if (end != nullptr && *end != '\0')
        {
            return false;
        }
    }
    // Checked after the loop, so the limits hold for the default width too.
    return options.m_Width >= 270 && options.m_Width <= 4320;
}
}  // namespace
}  // namespace wyrm

// Returns 2 for bad arguments and 1 when rendering cannot start or the file cannot be written.
// Errors go to stderr, so stdout carries only the path of a finished picture.
int main(int argc, char** argv)
{
    using namespace wyrm;
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr,
                     "usage: dragon_sheet [--out FILE.png] [--time SECONDS] [--width 270..4320]\n");
        return 2;
    }
    std::string error;
    // Multiplying before dividing keeps the height closest to 9:16: 2160 gives 3840, and 1000
    // gives 1777, where dividing first would give 1776.
    const std::unique_ptr<OffscreenRenderer> renderer =
        OffscreenRenderer::Create(options.m_Width, options.m_Width * 16 / 9, error);
    if (!renderer)
    {
        std::fprintf(stderr, "dragon_sheet: %s\n", error.c_str());
        return 1;
    }
    Scene scene;
    scene.CreateObject("DragonSheet").AddComponent<DragonSheet>(options.m_Time);
    // A single frame is enough, since the sheet takes its time from the options and not from a
    // running clock.
    renderer->RenderFrame(scene);
    if (!renderer->SaveScreenshot(options.m_Out))
    {
        std::fprintf(stderr, "dragon_sheet: could not write %s\n", options.m_Out.c_str());
        return 1;
    }
    std::printf("%s\n", options.m_Out.c_str());
    return 0;
}
