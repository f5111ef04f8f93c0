#include "ImagePieces.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && ! JUCE_MAC && ! JUCE_ANDROID && ! JUCE_BIG_ENDIAN
#include <immintrin.h>
#define ZQ8_HAS_WIDE_BLEND 1
#else
#define ZQ8_HAS_WIDE_BLEND 0
#endif

namespace
{
#if ZQ8_HAS_WIDE_BLEND
    /** Blends a row's pixels from `from` on, four at a time, onto RGB pixels (blue, green, red in
        memory, as the ARGB pixels' first three bytes) with the renderer's integer arithmetic in
        16-bit lanes: each channel becomes min (255, (extra * source >> 8) + (target * (256 - (extra *
        sourceAlpha >> 8)) >> 8)), what PixelRGB::blend gives with that extra alpha (and with 256
        what the plain blend gives; a clear pixel keeps the target). Reads 16 target bytes for the
        12 it writes, so it stops while 6 pixels remain. Returns the first pixel not blended. */
    __attribute__ ((target ("ssse3"))) int blendRunWide (juce::PixelRGB* target, const juce::PixelARGB* pixels, int from, int width,
                                                         juce::uint32 extra)
    {
        auto* targetBytes = reinterpret_cast<juce::uint8*> (target);
        const auto* sourceBytes = reinterpret_cast<const juce::uint8*> (pixels);
        const auto zero = _mm_setzero_si128();
        const auto extraAlpha = _mm_set1_epi16 ((short) extra);
        const auto full = _mm_set1_epi16 (256);
        // Three target bytes a pixel spread to four, and back.
        const auto spread = _mm_setr_epi8 (0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
        const auto pack = _mm_setr_epi8 (0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
        const auto blendTwo = [&] (__m128i source, __m128i below)
        {
            const auto scaled = _mm_srli_epi16 (_mm_mullo_epi16 (source, extraAlpha), 8);
            const auto alpha = _mm_shufflehi_epi16 (_mm_shufflelo_epi16 (scaled, 0xff), 0xff);
            return _mm_add_epi16 (scaled, _mm_srli_epi16 (_mm_mullo_epi16 (below, _mm_sub_epi16 (full, alpha)), 8));
        };

        int i = from;
        for (; i + 6 <= width; i += 4)
        {
            auto* at = targetBytes + 3 * i;
            const auto source = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (sourceBytes + 4 * i));
            const auto below = _mm_shuffle_epi8 (_mm_loadu_si128 (reinterpret_cast<const __m128i*> (at)), spread);
            const auto low = blendTwo (_mm_unpacklo_epi8 (source, zero), _mm_unpacklo_epi8 (below, zero));
            const auto high = blendTwo (_mm_unpackhi_epi8 (source, zero), _mm_unpackhi_epi8 (below, zero));
            const auto out = _mm_shuffle_epi8 (_mm_packus_epi16 (low, high), pack);
            _mm_storel_epi64 (reinterpret_cast<__m128i*> (at), out);
            const auto last = _mm_cvtsi128_si32 (_mm_srli_si128 (out, 8));
            std::memcpy (at + 8, &last, 4);
        }
        return i;
    }

    bool hasWideBlend()
    {
        static const bool wide = __builtin_cpu_supports ("ssse3");
        return wide;
    }
#endif

    using SoftwareState = juce::RenderingHelpers::SoftwareRendererSavedState;
    using RectangleRegion = juce::RenderingHelpers::ClipRegions<SoftwareState>::RectangleListRegion;

    struct RendererState : juce::LowLevelGraphicsSoftwareRenderer
    {
        static const SoftwareState* of (juce::Graphics& g)
        {
            auto* renderer = dynamic_cast<juce::LowLevelGraphicsSoftwareRenderer*> (&g.getInternalContext());
            if (renderer == nullptr)
                return nullptr;
            const auto stackOfStates = &RendererState::stack;
            return &*(renderer->*stackOfStates);
        }
    };

    /** The source part of an ARGB or RGB picture laid unscaled with its top left at `at` onto the
        renderer's RGB device, each pixel the clip's rectangles cover as the renderer lays an
        untransformed picture at full opacity: an ARGB one blended whole, an RGB one copied. False,
        with nothing drawn, for any other context, clip, transform, opacity or format. */
    bool blendOnDevice (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> source, juce::Point<int> at)
    {
        const auto* state = ImagePieces::softwareStateOf (g);
        const auto format = image.getFormat();
        if (state == nullptr || state->clip == nullptr || ! state->transform.isOnlyTranslated
            || state->fillType.colour.getAlpha() != 255 || (format != juce::Image::ARGB && format != juce::Image::RGB)
            || state->image.getFormat() != juce::Image::RGB)
            return false;
        const auto* region = dynamic_cast<const RectangleRegion*> (state->clip.get());
        if (region == nullptr)
            return false;

        auto device = state->image;
        const juce::Image::BitmapData from (image, juce::Image::BitmapData::readOnly);
        juce::Image::BitmapData to (device, juce::Image::BitmapData::readWrite);
        const auto copies = format == juce::Image::RGB;
        if (from.pixelStride != (int) (copies ? sizeof (juce::PixelRGB) : sizeof (juce::PixelARGB))
            || to.pixelStride != (int) sizeof (juce::PixelRGB))
            return false;

        const auto offset = at + state->transform.offset - source.getPosition();
        const auto area = (source + offset).getIntersection (device.getBounds());
        for (const auto& rectangle : region->clip)
        {
            const auto r = rectangle.getIntersection (area);
            for (int y = r.getY(); y < r.getBottom(); ++y)
            {
                auto* target = to.getPixelPointer (r.getX(), y);
                const auto* pixels = from.getPixelPointer (r.getX() - offset.x, y - offset.y);
                if (copies)
                    std::memcpy (target, pixels, (size_t) r.getWidth() * sizeof (juce::PixelRGB));
                else
                    ImagePieces::blendRow (reinterpret_cast<juce::PixelRGB*> (target), reinterpret_cast<const juce::PixelARGB*> (pixels),
                                           r.getWidth(), 255);
            }
        }
        return true;
    }
} // namespace

namespace ImagePieces
{
    juce::Image decode (const char* data, int size)
    {
        return data != nullptr && size > 0 ? juce::ImageCache::getFromMemory (data, size) : juce::Image();
    }

    const juce::RenderingHelpers::SoftwareRendererSavedState* softwareStateOf (juce::Graphics& g)
    {
        return RendererState::of (g);
    }

    void drawAt (juce::Graphics& g, const juce::Image& image, int x, int y)
    {
        if (! blendOnDevice (g, image, image.getBounds(), { x, y }))
            g.drawImageAt (image, x, y);
    }

    void draw (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh)
    {
        const auto source = juce::Rectangle<int> (sx, sy, sw, sh).getIntersection (image.getBounds());
        if (! image.isValid() || source.isEmpty() || dw <= 0 || dh <= 0)
            return;
        if (source.getWidth() == dw && source.getHeight() == dh && blendOnDevice (g, image, source, { dx, dy }))
            return;
        g.drawImage (image, dx, dy, dw, dh, source.getX(), source.getY(), source.getWidth(), source.getHeight());
    }

    void drawClipped (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                      int sh)
    {
        if (! image.isValid() || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
            return;

        const auto source = juce::Rectangle<int> (sx, sy, sw, sh).getIntersection (image.getBounds());
        if (source.isEmpty())
            return;

        const auto fx = (double) dw / sw, fy = (double) dh / sh;
        const auto x0 = dx + juce::roundToInt ((source.getX() - sx) * fx);
        const auto y0 = dy + juce::roundToInt ((source.getY() - sy) * fy);
        const auto x1 = dx + juce::roundToInt ((source.getRight() - sx) * fx);
        const auto y1 = dy + juce::roundToInt ((source.getBottom() - sy) * fy);
        if (x1 <= x0 || y1 <= y0)
            return;

        g.drawImage (image, x0, y0, x1 - x0, y1 - y0, source.getX(), source.getY(), source.getWidth(), source.getHeight());
    }

    void blendAt (juce::Image& target, const juce::Image& picture, int x, int y, int alpha)
    {
        const auto area = target.getBounds().getIntersection (picture.getBounds().translated (x, y));
        if (area.isEmpty())
            return;

        const juce::Image::BitmapData src (picture, area.getX() - x, area.getY() - y, area.getWidth(), area.getHeight());
        juce::Image::BitmapData dst (target, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                     juce::Image::BitmapData::readWrite);
        if (src.pixelFormat != juce::Image::ARGB || dst.pixelFormat != juce::Image::RGB
            || src.pixelStride != (int) sizeof (juce::PixelARGB) || dst.pixelStride != (int) sizeof (juce::PixelRGB))
        {
            juce::Graphics g (target);
            g.setColour (juce::Colours::black.withAlpha ((juce::uint8) alpha));
            g.drawImageAt (picture, x, y);
            return;
        }

        for (int row = 0; row < area.getHeight(); ++row)
            blendRow (reinterpret_cast<juce::PixelRGB*> (dst.getLinePointer (row)),
                      reinterpret_cast<const juce::PixelARGB*> (src.getLinePointer (row)), area.getWidth(), alpha);
    }

    void blendRow (juce::PixelRGB* target, const juce::PixelARGB* pixels, int width, int alpha)
    {
        // As the renderer fills a row of a rectangle: its first pixel on its own, blended with the
        // extra alpha, then the rest as a run at full level, whose alpha the run scales by
        // 255 / 256 (a plain blend at 0xfe and above). A clear pixel changes nothing.
        if (width <= 0)
            return;
        const auto firstAlpha = (juce::uint32) alpha + 1;
        const auto runAlpha = (255 * firstAlpha) >> 8;
        target[0].blend (pixels[0], firstAlpha);
        int i = 1;
#if ZQ8_HAS_WIDE_BLEND
        if (hasWideBlend() && alpha >= 0 && alpha <= 255)
            i = blendRunWide (target, pixels, i, width, runAlpha < 0xfe ? runAlpha : 256);
#endif
        for (; i < width; ++i)
        {
            if (pixels[i].getNativeARGB() == 0)
                continue;
            if (runAlpha < 0xfe)
                target[i].blend (pixels[i], runAlpha);
            else
                target[i].blend (pixels[i]);
        }
    }
}
