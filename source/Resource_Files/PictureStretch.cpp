#include "PictureStretch.h"

#include "ImagePieces.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
    /** A source position for every destination pixel of a line, in 1/256 pixel, stepped from the
        line's first to its last position in whole increments as the renderer steps them (its
        positions sit half a pixel before the pixel centres). */
    std::vector<int> linePositions (int first, int last, int steps)
    {
        int step = (last - first) / steps;
        int remainder = (last - first) % steps;
        int modulo = remainder;
        int n = first - 128;
        if (modulo <= 0)
        {
            modulo += steps;
            remainder += steps;
            --step;
        }
        modulo -= steps;

        std::vector<int> positions ((size_t) steps);
        for (auto& p : positions)
        {
            p = n;
            modulo += remainder;
            n += step;
            if (modulo > 0)
            {
                modulo -= steps;
                ++n;
            }
        }
        return positions;
    }

    /** Where one destination column or row reads: the first source pixel, the weight of the next
        one (0-255) and whether both lie inside the source (otherwise the nearest edge is used). */
    struct Tap
    {
        int index, weight;
        bool inside;
    };

    Tap tapAt (int position, int last)
    {
        const int index = position >> 8;
        return { index, position & 255, index >= 0 && index < last };
    }

    int clampedIndex (int index, int last) { return index < 0 ? 0 : (index > last ? last : index); }

    /** Bytes of a row between two interpolated lines, weighted wy0 and wy (of 256), rounded. The
        pointers never overlap, which lets the compiler work on many bytes at once. */
    [[gnu::always_inline]] inline void blendDownBody (juce::uint8* __restrict out, const uint32_t* __restrict upper,
                                                     const uint32_t* __restrict lower, int count, uint32_t wy0, uint32_t wy)
    {
        for (int i = 0; i < count; ++i)
            out[i] = (juce::uint8) ((256 * 128 + wy0 * upper[i] + wy * lower[i]) >> 16);
    }

    [[gnu::noinline]] void blendDownPlain (juce::uint8* __restrict out, const uint32_t* __restrict upper,
                                           const uint32_t* __restrict lower, int count, uint32_t wy0, uint32_t wy)
    {
        blendDownBody (out, upper, lower, count, wy0, wy);
    }

#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__)
    // The same loop compiled for the widest vectors the processor may have, chosen at run time by
    // an ordinary test (a resolver run while the program is loaded would run before a sanitizer's
    // runtime is ready).
    [[gnu::target ("avx2"), gnu::noinline]] void blendDownWide (juce::uint8* __restrict out, const uint32_t* __restrict upper,
                                                             const uint32_t* __restrict lower, int count, uint32_t wy0, uint32_t wy)
    {
        blendDownBody (out, upper, lower, count, wy0, wy);
    }

    void blendDown (juce::uint8* out, const uint32_t* upper, const uint32_t* lower, int count, uint32_t wy0, uint32_t wy)
    {
        static const bool wide = __builtin_cpu_supports ("avx2");
        (wide ? blendDownWide : blendDownPlain) (out, upper, lower, count, wy0, wy);
    }
#else
    void blendDown (juce::uint8* out, const uint32_t* upper, const uint32_t* lower, int count, uint32_t wy0, uint32_t wy)
    {
        blendDownPlain (out, upper, lower, count, wy0, wy);
    }
#endif

    /** The stretch for pictures of `Bytes` bytes per pixel (3 for RGB, 4 for premultiplied ARGB),
        packed in both pictures, for the columns given (all but the last); the columns inside the
        source are one run, [insideBegin, insideEnd). Each destination row is written where
        rowOut.line (y) points and handed on by rowOut.done (y). */
    template <int Bytes, typename RowOut>
    void stretchPixels (const juce::Image::BitmapData& src, RowOut& rowOut, const std::vector<Tap>& columns,
                        const std::vector<Tap>& rows, int insideBegin, int insideEnd)
    {
        const int dw = (int) columns.size(), maxX = src.width - 1, maxY = src.height - 1;

        // A source row interpolated across at the destination columns inside the source, kept
        // unrounded (256 x the value) for the blend down the picture. Only the columns that read
        // a pixel other than clear black are worked out (the rest are 0): a picture that is clear
        // over much of its area (a gloss) costs only where it shows.
        struct Line
        {
            std::vector<uint32_t> values;
            int from, to; // columns outside [from, to) are 0
        };
        const auto isZero = [] (const juce::uint8* p)
        {
            for (int b = 0; b < Bytes; ++b)
                if (p[b] != 0)
                    return false;
            return true;
        };
        const auto across = [&] (int y, Line& line)
        {
            const auto* row = src.getLinePointer (y);
            int lo = 0, hi = src.width;
            while (lo < hi && isZero (row + lo * Bytes))
                ++lo;
            while (hi > lo && isZero (row + (hi - 1) * Bytes))
                --hi;

            // A column reads source pixels index and index + 1: it shows when either is in [lo, hi).
            const auto first = columns.begin() + insideBegin, last = columns.begin() + juce::jmax (insideBegin, insideEnd);
            const auto from = (int) (std::partition_point (first, last, [lo] (const Tap& c) { return c.index + 1 < lo; }) - columns.begin());
            const auto to = (int) (std::partition_point (first, last, [hi] (const Tap& c) { return c.index < hi; }) - columns.begin());

            std::fill (line.values.begin() + line.from * Bytes, line.values.begin() + line.to * Bytes, 0u);
            line.from = from;
            line.to = juce::jmax (from, to);
            for (int x = line.from; x < line.to; ++x)
            {
                const auto& c = columns[(size_t) x];
                const auto* p = row + c.index * Bytes;
                auto* l = line.values.data() + x * Bytes;
                for (int b = 0; b < Bytes; ++b)
                    l[b] = (uint32_t) ((256 - c.weight) * p[b] + c.weight * p[b + Bytes]);
            }
        };

        Line upper { std::vector<uint32_t> ((size_t) (dw * Bytes)), 0, 0 };
        Line lower { std::vector<uint32_t> ((size_t) (dw * Bytes)), 0, 0 };
        int upperRow = -1, lowerRow = -1;

        for (int y = 0; y < (int) rows.size(); ++y)
        {
            const auto& r = rows[(size_t) y];
            auto* out = rowOut.line (y);

            if (r.inside)
            {
                if (upperRow != r.index)
                {
                    if (lowerRow == r.index)
                    {
                        std::swap (upper, lower);
                        upperRow = lowerRow;
                        lowerRow = -1;
                    }
                    else
                    {
                        across (r.index, upper);
                        upperRow = r.index;
                    }
                }
                if (lowerRow != r.index + 1)
                {
                    across (r.index + 1, lower);
                    lowerRow = r.index + 1;
                }

                // Outside both lines' columns that show, the blend is 0.
                const auto wy = (uint32_t) r.weight, wy0 = 256 - wy;
                const auto* u = upper.values.data();
                const auto* l = lower.values.data();
                const int shownFrom = upper.from == upper.to ? lower.from : (lower.from == lower.to ? upper.from : juce::jmin (upper.from, lower.from));
                const int shownTo = juce::jmax (shownFrom, upper.from == upper.to ? lower.to : (lower.from == lower.to ? upper.to : juce::jmax (upper.to, lower.to)));
                const int from = juce::jlimit (insideBegin, juce::jmax (insideBegin, insideEnd), shownFrom);
                const int to = juce::jlimit (from, juce::jmax (from, insideEnd), shownTo);
                std::fill (out + insideBegin * Bytes, out + from * Bytes, (juce::uint8) 0);
                blendDown (out + from * Bytes, u + from * Bytes, l + from * Bytes, (to - from) * Bytes, wy0, wy);
                if (insideEnd > to)
                    std::fill (out + to * Bytes, out + insideEnd * Bytes, (juce::uint8) 0);

                // At the left or right edge: between two rows of the edge column.
                for (int x = 0; x < dw; ++x)
                {
                    if (x == insideBegin)
                        x = juce::jmax (insideBegin, insideEnd);
                    if (x >= dw)
                        break;
                    const auto* p = src.getPixelPointer (columns[(size_t) x].index < 0 ? 0 : maxX, r.index);
                    const auto* q = p + src.lineStride;
                    for (int b = 0; b < Bytes; ++b)
                        out[x * Bytes + b] = (juce::uint8) ((128 + wy0 * p[b] + wy * q[b]) >> 8);
                }
                rowOut.done (y);
                continue;
            }

            // At the top or bottom edge: along the edge row, or the nearest corner pixel.
            const int edgeRow = r.index < 0 ? 0 : maxY;
            for (int x = 0; x < dw; ++x)
            {
                const auto& c = columns[(size_t) x];
                auto* o = out + x * Bytes;
                if (c.inside)
                {
                    const auto* p = src.getPixelPointer (c.index, edgeRow);
                    for (int b = 0; b < Bytes; ++b)
                        o[b] = (juce::uint8) ((128 + (256 - c.weight) * p[b] + c.weight * p[b + Bytes]) >> 8);
                }
                else
                {
                    const auto* p = src.getPixelPointer (clampedIndex (c.index, maxX), clampedIndex (r.index, maxY));
                    for (int b = 0; b < Bytes; ++b)
                        o[b] = p[b];
                }
            }
            rowOut.done (y);
        }
    }

    /** The renderer's own stretched draw into a cleared picture. */
    juce::Image drawnStretch (const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh, juce::Image::PixelFormat format)
    {
        juce::Image result (format, dw, dh, true);
        juce::Graphics g (result);
        ImagePieces::draw (g, picture, 0, 0, dw, dh, section.getX(), section.getY(), section.getWidth(), section.getHeight());
        return result;
    }

    /** Where every destination column and row of a stretch reads, as the renderer steps them. */
    struct Plan
    {
        juce::Rectangle<int> section;
        int dw = 0, dh = 0;
        /** Taps of all columns but the last, and of every row. */
        std::vector<Tap> columns, rows;
        /** The columns inside the source, [insideBegin, insideEnd). */
        int insideBegin = 0, insideEnd = 0;
        /** False for a stretch the renderer takes for a plain copy (within 0.2 % of the size) or a
            single-channel picture: those are drawn by the renderer itself. */
        bool resampled = false;

        /** The last column, which the renderer covers in part, as a pixel of its own. */
        juce::Rectangle<int> lastColumn() const { return { dw - 1, 0, 1, dh }; }

        /** Draws the stretch with the renderer where g's clip lets it (the last column). */
        void drawWithRenderer (juce::Graphics& g, const juce::Image& picture) const
        {
            ImagePieces::draw (g, picture, 0, 0, dw, dh, section.getX(), section.getY(), section.getWidth(), section.getHeight());
        }
    };

    /** The plan of a stretch of a valid section (clipped to the picture) to dw x dh. */
    Plan planFor (const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh)
    {
        Plan plan;
        plan.section = section;
        plan.dw = dw;
        plan.dh = dh;

        const auto transform = juce::AffineTransform::scale ((float) dw / (float) section.getWidth(),
                                                             (float) dh / (float) section.getHeight());
        if (picture.getFormat() == juce::Image::SingleChannel
            || (std::abs (transform.mat00 - 1.0f) < 0.002f && std::abs (transform.mat11 - 1.0f) < 0.002f))
            return plan;
        plan.resampled = true;

        // The renderer fills a line's first column as a pixel of its own, then the columns up to the
        // last one as one run, each with positions stepped from half a pixel in to half a pixel
        // past its end through the inverse transform, in 1/256 pixel; the last column it covers in
        // part, as a pixel of its own again.
        const int run = dw - 1;
        const auto inverse = transform.inverted();
        const auto stepped = [&inverse] (int x, int steps)
        {
            float x1 = (float) x + 0.5f, y1 = 0.5f, x2 = (float) (x + steps) + 0.5f, y2 = 0.5f;
            inverse.transformPoints (x1, y1, x2, y2);
            return linePositions ((int) (x1 * 256.0f), (int) (x2 * 256.0f), steps);
        };
        std::vector<int> positions;
        if (run > 0)
            positions = stepped (0, 1);
        if (run > 1)
        {
            const auto rest = stepped (1, run - 1);
            positions.insert (positions.end(), rest.begin(), rest.end());
        }

        plan.columns.reserve (positions.size());
        plan.insideBegin = run;
        plan.insideEnd = 0;
        for (const auto p : positions)
        {
            plan.columns.push_back (tapAt (p, section.getWidth() - 1));
            if (plan.columns.back().inside)
            {
                plan.insideBegin = juce::jmin (plan.insideBegin, (int) plan.columns.size() - 1);
                plan.insideEnd = (int) plan.columns.size();
            }
        }

        plan.rows.reserve ((size_t) dh);
        for (int y = 0; y < dh; ++y)
        {
            float rx1 = 0.5f, ry1 = (float) y + 0.5f, rx2 = 1.5f, ry2 = ry1;
            inverse.transformPoints (rx1, ry1, rx2, ry2);
            plan.rows.push_back (tapAt (linePositions ((int) (ry1 * 256.0f), (int) (ry2 * 256.0f), 1)[0], section.getHeight() - 1));
        }
        return plan;
    }

    /** Runs the resampling of a plan for a picture of `bytes` bytes per pixel into rowOut; false
        when the picture's pixels are not packed as the stretch reads them. */
    template <typename RowOut>
    bool resample (const juce::Image& picture, const Plan& plan, int bytes, RowOut& rowOut)
    {
        const auto source = picture.getClippedImage (plan.section);
        const juce::Image::BitmapData src (source, juce::Image::BitmapData::readOnly);
        if (src.pixelStride != bytes)
            return false;
        if (bytes == 3)
            stretchPixels<3> (src, rowOut, plan.columns, plan.rows, plan.insideBegin, plan.insideEnd);
        else
            stretchPixels<4> (src, rowOut, plan.columns, plan.rows, plan.insideBegin, plan.insideEnd);
        return true;
    }

    /** Rows written straight into a picture. */
    struct PictureRows
    {
        juce::Image::BitmapData& dst;
        juce::uint8* line (int y) { return dst.getLinePointer (y); }
        void done (int) {}
    };

    /** Pixel data of an ARGB picture of which only one column is ever drawn (the drawing's clip
        keeps to it), stored as that column alone: the renderer's pixels of a stretch's last column
        without a picture of the whole size. Pixel (x, y) lies at x + y in its store, so that the
        column's pixels are the store's last h. */
    class ColumnPixelData : public juce::ImagePixelData
    {
    public:
        ColumnPixelData (int w, int h, int columnIndex)
            : juce::ImagePixelData (juce::Image::ARGB, w, h), column (columnIndex), store ((size_t) (columnIndex + h))
        {
        }

        const juce::PixelARGB& pixel (int y) const { return store[(size_t) (column + y)]; }

        std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override
        {
            sendDataChangeMessage();
            return std::make_unique<juce::LowLevelGraphicsSoftwareRenderer> (juce::Image (*this));
        }

        void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y, juce::Image::BitmapData::ReadWriteMode mode) override
        {
            const auto offset = (size_t) (x + y);
            bitmap.data = reinterpret_cast<juce::uint8*> (store.data() + offset);
            bitmap.size = (store.size() - offset) * sizeof (juce::PixelARGB);
            bitmap.pixelFormat = juce::Image::ARGB;
            bitmap.lineStride = (int) sizeof (juce::PixelARGB);
            bitmap.pixelStride = (int) sizeof (juce::PixelARGB);
            if (mode != juce::Image::BitmapData::readOnly)
                sendDataChangeMessage();
        }

        juce::ImagePixelData::Ptr clone() override
        {
            auto* copy = new ColumnPixelData (width, height, column);
            copy->store = store;
            return *copy;
        }

        std::unique_ptr<juce::ImageType> createType() const override { return std::make_unique<juce::SoftwareImageType>(); }

    private:
        const int column;
        std::vector<juce::PixelARGB> store;
    };

    /** Rows of an ARGB stretch blended one by one onto an RGB picture, the last column's pixels
        taken from the renderer's draw of that column. */
    struct BlendedRows
    {
        juce::Image::BitmapData& target;
        const ColumnPixelData& lastColumn;
        int alpha;
        std::vector<juce::PixelARGB> row;

        juce::uint8* line (int) { return reinterpret_cast<juce::uint8*> (row.data()); }
        void done (int y)
        {
            row.back() = lastColumn.pixel (y);
            ImagePieces::blendRow (reinterpret_cast<juce::PixelRGB*> (target.getLinePointer (y)), row.data(), (int) row.size(), alpha);
        }
    };
}

namespace PictureStretch
{
    juce::Image stretch (const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh)
    {
        section = section.getIntersection (picture.getBounds());
        if (! picture.isValid() || section.isEmpty() || dw <= 0 || dh <= 0)
            return {};

        const auto format = picture.getFormat() == juce::Image::RGB ? juce::Image::RGB : juce::Image::ARGB;
        const auto plan = planFor (picture, section, dw, dh);
        if (! plan.resampled)
            return drawnStretch (picture, section, dw, dh, format);

        juce::Image result (format, dw, dh, false);
        {
            juce::Image::BitmapData dst (result, juce::Image::BitmapData::writeOnly);
            const int bytes = format == juce::Image::RGB ? 3 : 4;
            PictureRows rows { dst };
            if (dst.pixelStride != bytes || ! resample (picture, plan, bytes, rows))
                return drawnStretch (picture, section, dw, dh, format);
        }

        // The last column, as the renderer covers it.
        result.clear (plan.lastColumn());
        juce::Graphics g (result);
        g.reduceClipRegion (plan.lastColumn());
        plan.drawWithRenderer (g, picture);
        return result;
    }

    void stretchOnto (juce::Image& target, const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh, int alpha)
    {
        section = section.getIntersection (picture.getBounds());
        if (! picture.isValid() || section.isEmpty() || dw <= 0 || dh <= 0)
            return;

        const auto plan = planFor (picture, section, dw, dh);
        if (plan.resampled && picture.getFormat() == juce::Image::ARGB && target.getFormat() == juce::Image::RGB
            && dw <= target.getWidth() && dh <= target.getHeight())
        {
            juce::Image::BitmapData dst (target, 0, 0, dw, dh, juce::Image::BitmapData::readWrite);
            if (dst.pixelStride == (int) sizeof (juce::PixelRGB))
            {
                auto* column = new ColumnPixelData (dw, dh, dw - 1);
                const juce::Image columnPicture (column);
                {
                    juce::Graphics g (columnPicture);
                    g.reduceClipRegion (plan.lastColumn());
                    plan.drawWithRenderer (g, picture);
                }
                BlendedRows rows { dst, *column, alpha, std::vector<juce::PixelARGB> ((size_t) dw) };
                if (resample (picture, plan, 4, rows))
                    return;
            }
        }
        ImagePieces::blendAt (target, stretch (picture, section, dw, dh), 0, 0, alpha);
    }
}
