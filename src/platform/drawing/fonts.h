// The game's four fonts as one: each character comes from the first that has it.
#pragma once

#include <filesystem>
#include <optional>
#include <unordered_map>

#include "platform/bitmap.h"

struct _TTF_Font;

namespace pier {

// A white glyph, premultiplied, and where its top left corner lies from the pen (y down).
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

class Fonts {
public:
    // Throws std::runtime_error when a font is missing from the folder.
    explicit Fonts(const std::filesystem::path& folder);

    std::optional<float> advance(char32_t character);
    // `fatten` is in pixels. The bitmap has a clear pixel all round.
    GlyphBitmap render(char32_t character, int pixel_size, float fatten);

private:
    struct Library {
        Library();
        ~Library();
    };
    using FontPtr = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
    struct Face {
        FontPtr measuring;
        FontPtr drawing;
        float extra_weight;  // as a share of the size, to match the others
    };
    struct Choice {
        const Face* face = nullptr;
        float advance = 0;
    };

    const Choice& choose(char32_t character);

    Library library_;
    std::vector<Face> faces_;
    std::unordered_map<char32_t, Choice> choices_;
};

}  // namespace pier
