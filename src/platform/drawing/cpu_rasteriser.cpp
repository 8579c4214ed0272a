#include "platform/drawing/cpu_rasteriser.h"

#include <algorithm>
#include <cstring>

namespace pier {
namespace {

using Pixel = Bitmap::Pixel;
// The channels of two pixels side by side, with room to be multiplied by a weight of up to 256.
using TwoPixels = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

// Which cells of a picture, each the four texels that a pixel blends from the upper left one, are not all clear, one
// bit a cell. A turned quad reads its texels far apart: asking these few bits spares it reading the texels of a clear
// pixel at all.
class SeenCells {
public:
    SeenCells() = default;
    explicit SeenCells(const Bitmap& bitmap);

    // Held apart from the cells themselves, so that a loop that writes pixels need not fetch them again each time.
    struct Lookup {
        const std::uint64_t* bits;
        std::size_t words_a_row;

        bool has(int x, int y) const {
            return bits[static_cast<std::size_t>(y) * words_a_row + (x >> 6)] >> (x & 63) & 1;
        }
    };
    Lookup lookup() const { return {bits_.data(), words_a_row_}; }

private:
    std::size_t words_a_row_ = 0;
    std::vector<std::uint64_t> bits_;
};

SeenCells::SeenCells(const Bitmap& bitmap) : words_a_row_(static_cast<std::size_t>(bitmap.width + 62) / 64) {
    const int columns = bitmap.width - 1, rows = bitmap.height - 1;
    if (columns < 1 || rows < 1) return;
    bits_.resize(words_a_row_ * rows);
    std::vector<std::uint8_t> seen_in_column(static_cast<std::size_t>(bitmap.width));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < bitmap.width; ++x) seen_in_column[x] = bitmap.at(x, y).a | bitmap.at(x, y + 1).a;
        for (int x = 0; x < columns; ++x) {
            if ((seen_in_column[x] | seen_in_column[x + 1]) != 0)
                bits_[y * words_a_row_ + (x >> 6)] |= 1ull << (x & 63);
        }
    }
}

struct CpuTexture final : Texture {
    Bitmap bitmap;
    SeenCells seen;
};

template <int kCount>
TwoPixels load(const Pixel* pixels) {
    std::uint64_t packed = 0;
    std::memcpy(&packed, pixels, kCount * sizeof(Pixel));
    return TwoPixels(__builtin_shufflevector(Bytes(Halves{packed, 0}), Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5,
                                             21, 6, 22, 7, 23));
}

void store_first(TwoPixels wide, Pixel* pixel) {
    const Bytes packed =
        __builtin_shufflevector(Bytes(wide), Bytes(wide), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    std::memcpy(pixel, &packed, sizeof(Pixel));
}

TwoPixels between(TwoPixels from, TwoPixels to, TwoPixels weight) {
    return ((from << 8) + (to - from) * weight) >> 8;
}

TwoPixels between(TwoPixels from, TwoPixels to, std::uint16_t weight) {
    return between(from, to, TwoPixels{} + weight);
}

// A point of a texture, in 65,536ths of a texel.
constexpr int kOneTexel = 65536;

struct FixedPoint {
    int x, y;

    explicit FixedPoint(Vec2 texels) : x(fixed(texels.x)), y(fixed(texels.y)) {}
    FixedPoint(int x, int y) : x(x), y(y) {}
    static int fixed(float texels) { return static_cast<int>(clamp(texels, -8192.0f, 8192.0f) * 65536); }
};

void blend_run(Pixel* out, int count, const CpuTexture& picture, FixedPoint at, FixedPoint step, TwoPixels tint) {
    const Bitmap& texture = picture.bitmap;
    const Pixel* const texels = texture.pixels.data();
    const int width = texture.width, last_x = width - 2, last_y = texture.height - 2;
    const SeenCells::Lookup seen = picture.seen.lookup();
    // Clear pixels come in runs, and so do the others: within a clear run the bits are asked, and within one that is
    // drawn, the texels that are read anyway.
    bool in_clear_run = true;
    for (; count > 0; --count, ++out, at.x += step.x, at.y += step.y) {
        const int x = clamp(at.x >> 16, 0, last_x), y = clamp(at.y >> 16, 0, last_y);
        if (in_clear_run && !seen.has(x, y)) continue;
        const Pixel* upper = texels + y * width + x;
        in_clear_run = (upper[0].a | upper[1].a | upper[width].a | upper[width + 1].a) == 0;
        if (in_clear_run) continue;
        const TwoPixels left = between(load<2>(upper), load<2>(upper + width), at.y >> 8 & 255);
        const TwoPixels right = __builtin_shufflevector(left, left, 4, 5, 6, 7, 4, 5, 6, 7);
        const TwoPixels color = between(left, right, at.x >> 8 & 255) * tint >> 8;
        const TwoPixels alpha = __builtin_shufflevector(color, color, 3, 3, 3, 3, 4, 5, 6, 7);
        store_first(color + (load<1>(out) * (256 - alpha) >> 8), out);
    }
}

// The channels of four pixels side by side, as bytes, and as words.
using FourPixels = std::uint8_t __attribute__((vector_size(16)));
using Quarters = std::uint32_t __attribute__((vector_size(16)));

FourPixels load_four(const Pixel* pixels) {
    FourPixels four;
    std::memcpy(&four, pixels, sizeof(four));
    return four;
}

TwoPixels lower_two(FourPixels four) {
    return TwoPixels(
        __builtin_shufflevector(four, FourPixels{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

TwoPixels upper_two(FourPixels four) {
    return TwoPixels(
        __builtin_shufflevector(four, FourPixels{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}

// The low byte of each channel.
FourPixels narrow(TwoPixels lower, TwoPixels upper) {
#ifdef __SSE2__
    return FourPixels(_mm_packus_epi16(__m128i(lower & 255), __m128i(upper & 255)));
#else
    return __builtin_shufflevector(FourPixels(lower), FourPixels(upper), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24,
                                   26, 28, 30);
#endif
}

// Where a row steps a whole number of texels a pixel (one or two) over a row of the texture, each of its pixels lies
// as far between the same texels as the first: the weights hold, and four pixels are blended at once, as by the loop
// above. Leaves the rest of the run, near the edge of the texture, to that loop.
template <int kTexels>
int blend_steady_run(Pixel* out, int count, const Bitmap& texture, FixedPoint at, TwoPixels tint_of_one) {
    const TwoPixels tint = __builtin_shufflevector(tint_of_one, tint_of_one, 0, 1, 2, 3, 0, 1, 2, 3);
    const int x = at.x >> 16, y = at.y >> 16;
    if (x < 0 || y < 0 || y > texture.height - 2) return 0;
    const int four_times = std::min(count, (texture.width - 1 - x) / kTexels - 1) / 4;
    const Pixel* above = &texture.at(x, y);
    const Pixel* below = above + texture.width;
    const auto weight = [](int fixed) { return static_cast<std::uint16_t>(fixed >> 8 & 255); };
    const TwoPixels down = TwoPixels{} + weight(at.y), across = TwoPixels{} + weight(at.x);
    constexpr FourPixels kAlphas{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    // Each pixel's texels: upper left and right, lower left and right.
    const auto texels = [](const Pixel* row) {
        if constexpr (kTexels == 1) return std::pair(load_four(row), load_four(row + 1));
        const Quarters first = Quarters(load_four(row)), second = Quarters(load_four(row + 4));
        return std::pair(FourPixels(__builtin_shufflevector(first, second, 0, 2, 4, 6)),
                         FourPixels(__builtin_shufflevector(first, second, 1, 3, 5, 7)));
    };
    const auto blend_two = [&](TwoPixels upper_left, TwoPixels upper_right, TwoPixels lower_left, TwoPixels lower_right,
                               TwoPixels under) {
        const TwoPixels left = between(upper_left, lower_left, down), right = between(upper_right, lower_right, down);
        const TwoPixels color = between(left, right, across) * tint >> 8;
        const TwoPixels alpha = __builtin_shufflevector(color, color, 3, 3, 3, 3, 7, 7, 7, 7);
        return color + (under * (256 - alpha) >> 8);
    };
    for (int i = 0; i < four_times; ++i, out += 4, above += 4 * kTexels, below += 4 * kTexels) {
        const auto [upper_left, upper_right] = texels(above);
        const auto [lower_left, lower_right] = texels(below);
        const FourPixels any = (upper_left | upper_right | lower_left | lower_right) & kAlphas;
        if (Halves(any)[0] == 0 && Halves(any)[1] == 0) continue;
        const FourPixels under = load_four(out);
        const FourPixels blended = narrow(blend_two(lower_two(upper_left), lower_two(upper_right),
                                                    lower_two(lower_left), lower_two(lower_right), lower_two(under)),
                                          blend_two(upper_two(upper_left), upper_two(upper_right),
                                                    upper_two(lower_left), upper_two(lower_right), upper_two(under)));
        std::memcpy(out, &blended, sizeof(blended));
    }
    return 4 * four_times;
}

TwoPixels weights(int first, int second) {
    const auto one = static_cast<std::uint16_t>(first), other = static_cast<std::uint16_t>(second);
    return TwoPixels{one, one, one, one, other, other, other, other};
}

// Along a level row, every pixel reads the same two rows of texels with the same weight between them: each column is
// blended down once, and the pixels, two at a time, are only blended across. They come out as from the loop above.
void blend_level_run(Pixel* out, int count, const CpuTexture& picture, FixedPoint at, int step, TwoPixels tint_of_one) {
    const Bitmap& texture = picture.bitmap;
    const int width = texture.width, last_x = width - 2;
    const std::int64_t end = at.x + std::int64_t{count - 1} * step;
    if (end != static_cast<int>(end)) return blend_run(out, count, picture, at, {step, 0}, tint_of_one);
    const int first = clamp(std::min<int>(at.x, end) >> 16, 0, last_x);
    const int last = clamp(std::max<int>(at.x, end) >> 16, 0, last_x);
    const Pixel* const above = &texture.at(0, clamp(at.y >> 16, 0, texture.height - 2));
    const auto down = static_cast<std::uint16_t>(at.y >> 8 & 255);
    // Each column blended down, beside the next one.
    thread_local std::vector<TwoPixels> columns;
    columns.resize(static_cast<std::size_t>(last - first + 1));
    for (int x = first; x <= last; ++x)
        columns[x - first] = between(load<2>(above + x), load<2>(above + width + x), down);

    const TwoPixels tint = __builtin_shufflevector(tint_of_one, tint_of_one, 0, 1, 2, 3, 0, 1, 2, 3);
    for (int x = at.x; count > 0; count -= 2, out += 2) {
        // A last pixel on its own goes twice, and is stored once.
        const int next = count > 1 ? x + step : x;
        const TwoPixels one = columns[clamp(x >> 16, 0, last_x) - first];
        const TwoPixels other = columns[clamp(next >> 16, 0, last_x) - first];
        const TwoPixels left = __builtin_shufflevector(one, other, 0, 1, 2, 3, 8, 9, 10, 11);
        const TwoPixels right = __builtin_shufflevector(one, other, 4, 5, 6, 7, 12, 13, 14, 15);
        const TwoPixels color = between(left, right, weights(x >> 8 & 255, next >> 8 & 255)) * tint >> 8;
        x = next + step;
        if ((color[3] | color[7]) == 0) continue;  // and so clear all through
        const TwoPixels alpha = __builtin_shufflevector(color, color, 3, 3, 3, 3, 7, 7, 7, 7);
        const TwoPixels under = count > 1 ? load<2>(out) : load<1>(out);
        const FourPixels blended = narrow(color + (under * (256 - alpha) >> 8), TwoPixels{});
        std::memcpy(out, &blended, (count > 1 ? 2 : 1) * sizeof(Pixel));
    }
}

// Narrows [first, end) to the steps after which a value that goes from `start` by `step` lies between 0 and 1.
void keep_inside(float start, float step, float& first, float& end) {
    if (step == 0) {
        if (start < 0 || start >= 1) end = first;
        return;
    }
    const float at_0 = -start / step, at_1 = (1 - start) / step;
    first = std::max(first, std::ceil(std::min(at_0, at_1)));
    end = std::min(end, std::ceil(std::max(at_0, at_1)));
}

// Draws the pixels of `area` that the quad covers. Each row is worked out from where it enters the quad, wherever the
// area begins, so that a pixel comes out the same however the quad is cut up.
void draw_quad(const Canvas& target, const Quad& quad, const SDL_Rect& bounds, const SDL_Rect& area) {
    const CpuTexture& picture = *static_cast<const CpuTexture*>(quad.texture);
    const Bitmap& texture = picture.bitmap;
    const Vec2 size(texture.width - 2, texture.height - 2);
    const SDL_Color bytes = premultiplied(quad.tint);
    const auto weight = [](int byte) { return static_cast<std::uint16_t>(byte + 1); };
    const TwoPixels tint{weight(bytes.b), weight(bytes.g), weight(bytes.r), weight(bytes.a)};

    const Vec2 step = Affine{quad.place.x_axis, quad.place.y_axis}.inverse_of({1, 0});
    const FixedPoint texel_step(step * quad.part.size() * size);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Vec2 start = quad.place.inverse_of(Vec2(bounds.x, y) + 0.5f);
        float enters = 0, end = static_cast<float>(bounds.w);
        if (!quad.is_upright()) {
            for (int axis : {0, 1}) keep_inside(start[axis], step[axis], enters, end);
        }
        const int first = std::max(static_cast<int>(enters), area.x - bounds.x);
        const int count = std::min(static_cast<int>(end), area.x + area.w - bounds.x) - first;
        if (count <= 0) continue;
        // One texel on for the border, and half a texel back to the nearest centre above and to the left.
        const FixedPoint entry((quad.part.min + (start + step * enters) * quad.part.size()) * size + 0.5f);
        const auto stepped = [&, skipped = first - static_cast<int>(enters)](int from, int by) {
            return static_cast<int>(from + std::int64_t{skipped} * by);  // within the texture
        };
        FixedPoint texel(stepped(entry.x, texel_step.x), stepped(entry.y, texel_step.y));
        Pixel* out = &target.at(bounds.x + first, y);
        int left = count;
        if (texel_step.y == 0 && (texel_step.x == kOneTexel || texel_step.x == 2 * kOneTexel)) {
            const int done = texel_step.x == kOneTexel ? blend_steady_run<1>(out, left, texture, texel, tint)
                                                       : blend_steady_run<2>(out, left, texture, texel, tint);
            out += done;
            left -= done;
            texel.x += done * texel_step.x;
        }
        if (left <= 0) continue;
        if (texel_step.y == 0) {
            blend_level_run(out, left, picture, texel, texel_step.x, tint);
        } else {
            blend_run(out, left, picture, texel, texel_step, tint);
        }
    }
}

}  // namespace

void CpuRasteriser::draw_into(Canvas canvas, bool holds_last_frame) {
    const bool is_same = canvas.pixels == target_.pixels && canvas.width == target_.width &&
                         canvas.height == target_.height && canvas.stride == target_.stride;
    holds_last_frame_ = holds_last_frame_ && holds_last_frame && is_same;
    target_ = canvas;
}

std::unique_ptr<Texture> CpuRasteriser::make_texture(Bitmap bordered) {
    auto texture = std::make_unique<CpuTexture>();
    texture->bitmap = std::move(bordered);
    texture->seen = SeenCells(texture->bitmap);
    return texture;
}

void CpuRasteriser::draw_pieces(const Canvas& canvas, std::span<const Quad> quads, std::span<const Piece> pieces,
                                const SDL_Rect& area) const {
    for (const Piece& piece : pieces) {
        if (SDL_Rect part; SDL_IntersectRect(&piece.area, &area, &part)) {
            draw_quad(canvas, quads[piece.quad], shown_[piece.quad].bounds, part);
        }
    }
}

void CpuRasteriser::draw(Bitmap::Pixel background, std::span<const Quad> quads) {
    const SDL_Rect whole{0, 0, target_.width, target_.height};
    shown_.clear();
    changes_.begin(size(), background);
    if (!holds_last_frame_) changes_.forget();
    for (const Quad& quad : quads) {
        const SDL_Rect bounds = quad.bounds();
        SDL_Rect area;
        if (!SDL_IntersectRect(&bounds, &quad.clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) area = {};
        shown_.push_back({bounds, area});
        changes_.add(quad, area);
    }
    const std::span<const SDL_Rect> changed = changes_.finish();

    sort_out(quads);
    if (back_picture_.width != target_.width || back_picture_.height != target_.height) {
        back_picture_ = Bitmap(target_.width, target_.height);
        back_changes_.forget();
    }
    back_changes_.begin(size(), background);
    for (const Piece& piece : back_) back_changes_.add(quads[piece.quad], piece.area);
    const std::span<const SDL_Rect> back_changed = back_changes_.finish();
    const Canvas back(back_picture_);
    for (const SDL_Rect& area : back_changed) {
        for (int y = area.y; y < area.y + area.h; ++y) std::fill_n(&back.at(area.x, y), area.w, background);
        draw_pieces(back, quads, back_, area);
    }

    // Elsewhere the window still shows what it should, even where a quad went from the back to the front.
    for (const SDL_Rect& area : changed) {
        for (int y = area.y; y < area.y + area.h; ++y) std::copy_n(&back.at(area.x, y), area.w, &target_.at(area.x, y));
        draw_pieces(target_, quads, front_, area);
    }
    holds_last_frame_ = target_.pixels != nullptr;
}

// A quad that changed goes to the front. One that stayed as it was goes to the back, but for the tiles, 16 pixels
// wide, over which something at the front lies: there it must stay in front of that.
void CpuRasteriser::sort_out(std::span<const Quad> quads) {
    constexpr int kTile = 16;
    const int columns = (target_.width + kTile - 1) / kTile, rows = (target_.height + kTile - 1) / kTile;
    thread_local std::vector<char> is_under_front;
    is_under_front.assign(static_cast<std::size_t>(std::max(columns * rows, 0)), false);
    back_.clear();
    front_.clear();
    for (std::size_t at = 0; at < quads.size(); ++at) {
        const SDL_Rect& area = shown_[at].area;
        if (area.w <= 0 || area.h <= 0) continue;
        const int left = area.x / kTile, right = (area.x + area.w - 1) / kTile;
        const int top = area.y / kTile, bottom = (area.y + area.h - 1) / kTile;
        if (changes_.is_new(at)) {
            front_.push_back({at, area});
            for (int row = top; row <= bottom; ++row) {
                char* tiles = &is_under_front[static_cast<std::size_t>(row) * columns];
                std::fill(tiles + left, tiles + right + 1, true);
            }
            continue;
        }
        // Runs of tiles along each row, each made taller where the row above had the same run.
        const std::size_t back_from = back_.size(), front_from = front_.size();
        for (int row = top; row <= bottom; ++row) {
            const char* tiles = &is_under_front[static_cast<std::size_t>(row) * columns];
            const int y = std::max(row * kTile, area.y), height = std::min((row + 1) * kTile, area.y + area.h) - y;
            for (int column = left; column <= right;) {
                const bool is_front = tiles[column];
                const int first = column;
                while (column <= right && tiles[column] == is_front) ++column;
                const int x = std::max(first * kTile, area.x), end = std::min(column * kTile, area.x + area.w);
                const SDL_Rect run{x, y, end - x, height};
                std::vector<Piece>& pieces = is_front ? front_ : back_;
                const auto above = std::find_if(
                    pieces.begin() + static_cast<std::ptrdiff_t>(is_front ? front_from : back_from), pieces.end(),
                    [&](const Piece& piece) {
                        return piece.area.x == run.x && piece.area.w == run.w && piece.area.y + piece.area.h == run.y;
                    });
                if (above != pieces.end()) {
                    above->area.h += run.h;
                } else {
                    pieces.push_back({at, run});
                }
            }
        }
    }
}

}  // namespace pier
