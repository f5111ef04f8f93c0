#include "PictureStretch.h"

#include "ImagePieces.h"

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

    /** The stretch for pictures of `Bytes` bytes per pixel (3 for RGB, 4 for premultiplied ARGB),
        packed in both pictures, for the columns given (all but the last); the columns inside the
        source are one run, [insideBegin, insideEnd). */
    template <int Bytes>
    void stretchPixels (const juce::Image::BitmapData& src, juce::Image::BitmapData& dst, const std::vector<Tap>& columns,
                        const std::vector<Tap>& rows, int insideBegin, int insideEnd)
    {
        const int dw = (int) columns.size(), maxX = src.width - 1, maxY = src.height - 1;

        // A source row interpolated across at every destination column inside the source, kept
        // unrounded (256 x the value) for the blend down the picture.
        const auto across = [&] (int y, std::vector<uint32_t>& line)
        {
            const auto* row = src.getLinePointer (y);
            for (int x = insideBegin; x < insideEnd; ++x)
            {
                const auto& c = columns[(size_t) x];
                const auto* p = row + c.index * Bytes;
                auto* l = line.data() + x * Bytes;
                for (int b = 0; b < Bytes; ++b)
                    l[b] = (uint32_t) ((256 - c.weight) * p[b] + c.weight * p[b + Bytes]);
            }
        };

        std::vector<uint32_t> upper ((size_t) (dw * Bytes)), lower ((size_t) (dw * Bytes));
        int upperRow = -1, lowerRow = -1;

        for (int y = 0; y < dst.height; ++y)
        {
            const auto& r = rows[(size_t) y];
            auto* out = dst.getLinePointer (y);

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

                const auto wy = (uint32_t) r.weight, wy0 = 256 - wy;
                const auto* u = upper.data();
                const auto* l = lower.data();
                for (int i = insideBegin * Bytes; i < insideEnd * Bytes; ++i)
                    out[i] = (juce::uint8) ((256 * 128 + wy0 * u[i] + wy * l[i]) >> 16);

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
}

namespace PictureStretch
{
    juce::Image stretch (const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh)
    {
        section = section.getIntersection (picture.getBounds());
        if (! picture.isValid() || section.isEmpty() || dw <= 0 || dh <= 0)
            return {};

        const auto format = picture.getFormat() == juce::Image::RGB ? juce::Image::RGB : juce::Image::ARGB;
        const auto transform = juce::AffineTransform::scale ((float) dw / (float) section.getWidth(),
                                                             (float) dh / (float) section.getHeight());

        // A stretch the renderer takes for a plain copy (within 0.2 % of the size), or a picture
        // of another pixel format, is drawn by the renderer itself.
        if (picture.getFormat() == juce::Image::SingleChannel
            || (std::abs (transform.mat00 - 1.0f) < 0.002f && std::abs (transform.mat11 - 1.0f) < 0.002f))
            return drawnStretch (picture, section, dw, dh, format);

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

        std::vector<Tap> columns;
        columns.reserve (positions.size());
        int insideBegin = run, insideEnd = 0;
        for (const auto p : positions)
        {
            columns.push_back (tapAt (p, section.getWidth() - 1));
            if (columns.back().inside)
            {
                insideBegin = juce::jmin (insideBegin, (int) columns.size() - 1);
                insideEnd = (int) columns.size();
            }
        }

        std::vector<Tap> rows;
        rows.reserve ((size_t) dh);
        for (int y = 0; y < dh; ++y)
        {
            float rx1 = 0.5f, ry1 = (float) y + 0.5f, rx2 = 1.5f, ry2 = ry1;
            inverse.transformPoints (rx1, ry1, rx2, ry2);
            rows.push_back (tapAt (linePositions ((int) (ry1 * 256.0f), (int) (ry2 * 256.0f), 1)[0], section.getHeight() - 1));
        }

        const auto source = picture.getClippedImage (section);
        juce::Image result (format, dw, dh, false);
        {
            const juce::Image::BitmapData src (source, juce::Image::BitmapData::readOnly);
            juce::Image::BitmapData dst (result, juce::Image::BitmapData::writeOnly);
            const int bytes = format == juce::Image::RGB ? 3 : 4;
            if (src.pixelStride != bytes || dst.pixelStride != bytes)
                return drawnStretch (picture, section, dw, dh, format);
            if (bytes == 3)
                stretchPixels<3> (src, dst, columns, rows, insideBegin, insideEnd);
            else
                stretchPixels<4> (src, dst, columns, rows, insideBegin, insideEnd);
        }

        // The last column, as the renderer covers it.
        const juce::Rectangle<int> lastColumn (run, 0, 1, dh);
        result.clear (lastColumn);
        juce::Graphics g (result);
        g.reduceClipRegion (lastColumn);
        ImagePieces::draw (g, picture, 0, 0, dw, dh, section.getX(), section.getY(), section.getWidth(), section.getHeight());
        return result;
    }
}
