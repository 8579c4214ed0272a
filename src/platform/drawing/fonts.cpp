#include "platform/drawing/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace pier {
namespace {

constexpr int kMeasuringSize = 200;

struct FontFile {
    const char* name;
    float extra_weight;  // as a share of the size: the letters should be as chunky as the drawings
};
// The rounded Korean face lacks the rarer syllables, which the second supplies. The third is Japanese. The last
// has the accented Latin, Greek and Cyrillic letters that a player may type into a name.
constexpr FontFile kFontFiles[] = {{"NanumSquareRoundB.ttf", 0.015f},
                                   {"NanumBarunGothicBold.ttf", 0.008f},
                                   {"MTLmr3m.ttf", 0.013f},
                                   {"DejaVuSans-Bold.ttf", 0}};
constexpr int kKoreanFirst[] = {0, 1, 2, 3};
constexpr int kJapaneseFirst[] = {2, 0, 1, 3};

bool is_kana_or_kanji(char32_t c) {
    return (c >= 0x3001 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Stamps a round pen of that radius on every pixel of the glyph.
Bitmap fattened(const SDL_Surface& glyph, float radius, int margin) {
    Bitmap fat(glyph.w + 2 * margin, glyph.h + 2 * margin, {255, 255, 255, 0});
    struct Dab {
        int offset;
        int cover;
    };
    std::vector<Dab> pen;
    for (int dy = 1 - margin; dy < margin; ++dy) {
        for (int dx = 1 - margin; dx < margin; ++dx) {
            const int cover = static_cast<int>(256 * clamp01(radius + 1 - length(Vec2(dx, dy))));
            if (cover > 0) pen.push_back({dy * fat.width + dx, cover});
        }
    }
    for (int y = 0; y < glyph.h; ++y) {
        const auto* row = static_cast<const Bitmap::Pixel*>(glyph.pixels) + y * glyph.pitch / 4;
        for (int x = 0; x < glyph.w; ++x) {
            const int ink = row[x].a;
            if (ink == 0) continue;
            Bitmap::Pixel* out = &fat.at(margin + x, margin + y);
            for (const auto [offset, cover] : pen)
                out[offset].a = std::max(out[offset].a, std::uint8_t(ink * cover >> 8));
        }
    }
    return fat;
}

// A font pads its glyphs to the height of a line; only the ink and one clear pixel round it are worth drawing.
GlyphBitmap trimmed(const Bitmap& padded, int left, int top) {
    SDL_Point low{padded.width, padded.height}, high{};
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            if (padded.at(x, y).a == 0) continue;
            low = {std::min(low.x, x - 1), std::min(low.y, y - 1)};
            high = {std::max(high.x, x + 2), std::max(high.y, y + 2)};
        }
    }
    if (high.x <= low.x) return {};
    Bitmap ink(high.x - low.x, high.y - low.y);
    for (int y = 0; y < ink.height; ++y) std::copy_n(&padded.at(low.x, low.y + y), ink.width, &ink.at(0, y));
    ink.premultiply();
    return {std::move(ink), left + low.x, top + low.y};
}

}  // namespace

Fonts::Library::Library() {
    TTF_Init();
}

Fonts::Library::~Library() {
    TTF_Quit();
}

Fonts::Fonts(const std::filesystem::path& folder) {
    for (const FontFile& file : kFontFiles) {
        const auto open = [path = folder / file.name] {
            FontPtr font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
            if (!font) throw std::runtime_error("cannot read the font " + path.string());
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
            return font;
        };
        faces_.push_back({open(), open(), file.extra_weight});
    }
}

const Fonts::Choice& Fonts::choose(char32_t character) {
    const auto [entry, is_new] = choices_.try_emplace(character);
    if (!is_new) return entry->second;
    for (const int index : is_kana_or_kanji(character) ? kJapaneseFirst : kKoreanFirst) {
        TTF_Font* font = faces_[index].measuring.get();
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        if (!TTF_GlyphIsProvided32(font, character)) continue;
        if (TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance) != 0) continue;
        // A font may list a character and leave it blank.
        if (right <= left && character != U' ' && character != U'\u3000') continue;
        entry->second = {&faces_[index], static_cast<float>(advance) / kMeasuringSize};
        break;
    }
    return entry->second;
}

std::optional<float> Fonts::advance(char32_t character) {
    const Choice& choice = choose(character);
    return choice.face ? std::optional(choice.advance) : std::nullopt;
}

GlyphBitmap Fonts::render(char32_t character, int pixel_size, float fatten) {
    const Face* face = choose(character).face;
    if (!face) return {};
    TTF_Font* font = face->drawing.get();
    TTF_SetFontSize(font, pixel_size);
    const SdlPtr<SDL_Surface> glyph(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!glyph) return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);

    const float radius = fatten + face->extra_weight * static_cast<float>(pixel_size);
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    return trimmed(fattened(*glyph, radius, margin), std::min(left, 0) - margin,
                   -std::max(TTF_FontAscent(font), top) - margin);
}

}  // namespace pier
