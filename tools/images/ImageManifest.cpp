/*
 * Turns a whitespace-separated text manifest into checked entries, one for each line that is
 * neither blank nor a # comment. readManifest takes seven positional tokens, lets the look absorb
 * further words, then applies the key=value geometry. checkGeometry judges the finished entry
 * before it is compared with those already in the array and appended. The first bad line ends the
 * reading with a message naming file and line, and entries accepted before it stay in the array.
 */
#include "ImageManifest.h"

namespace
{
    // Splits at the first x, so "28x40" gives 28 and 40. Text without a number reads as 0 and is
    // refused; w and h are overwritten even then.
    bool parseSize (const juce::String& text, int& w, int& h)
    {
        if (! text.containsChar ('x'))
            return false;
        w = text.upToFirstOccurrenceOf ("x", false, false).getIntValue();
        h = text.fromFirstOccurrenceOf ("x", false, false).getIntValue();
        return w > 0 && h > 0;
    }

    // The problem text must arrive empty, because the result is simply whether it still is.
    bool checkGeometry (const ManifestEntry& e, juce::String& problem)
    {
        if (e.kind == "filmstrip")
        {
            // An omitted pitch stays 0 and is refused here. The last frame must end exactly at the
            // right edge: offset 2, 4 frames, pitch 30 and frame width 28 need a width of 2 + 90 +
            // 28 = 120.
            if (e.frames < 2 || e.pitch < e.frameWidth || e.frameHeight > e.height)
                problem = "filmstrip needs frames >= 2 and pitch >= frame width";
            else if (e.offset + (e.frames - 1) * e.pitch + e.frameWidth != e.width)
                problem = "filmstrip frames do not end at the picture's right edge";
        }
        else if (e.kind == "atlas")
        {
            if (e.columns < 1 || e.rows < 1 || e.columns * e.cellWidth > e.width || e.rows * e.cellHeight > e.height)
                problem = "atlas cells do not fit the picture";
        }
        else if (e.kind != "plain")
            problem = "unknown kind " + e.kind;

        return problem.isEmpty();
    }
}

bool readManifest (const juce::File& file, juce::Array<ManifestEntry>& entries, juce::String& error)
{
    juce::StringArray lines;
    file.readLines (lines);

    for (int i = 0; i < lines.size(); ++i)
    {
        const auto line = lines[i].trim();
        if (line.isEmpty() || line.startsWithChar ('#'))
            continue;

        auto tokens = juce::StringArray::fromTokens (line, " \t", "");
        tokens.removeEmptyStrings();
        const auto where = file.getFileName() + ":" + juce::String (i + 1) + ": ";

        if (tokens.size() < 7)
        {
            error = where + "expected holder, name, width, height, format, kind and look";
            return false;
        }

        ManifestEntry e;
        e.line = i + 1;
        e.holder = tokens[0];
        e.name = tokens[1];
        e.width = tokens[2].getIntValue();
        e.height = tokens[3].getIntValue();
        e.hasAlpha = tokens[4] == "argb";
        e.kind = tokens[5];
        e.look = tokens[6];
        e.frameWidth = e.width;
        e.frameHeight = e.height;

        // A look may carry words after its colon ("logo:QUINTREL ZQ8"): every token up to the
        // first key=value belongs to it.
        int next = 7;
        // Words are rejoined with single spaces, whatever separated them in the file.
        while (next < tokens.size() && ! tokens[next].containsChar ('='))
            e.look << " " << tokens[next++];

        if (e.width <= 0 || e.height <= 0 || (tokens[4] != "rgb" && tokens[4] != "argb"))
        {
            error = where + "bad size or format";
            return false;
        }

        for (; next < tokens.size(); ++next)
        {
            const auto key = tokens[next].upToFirstOccurrenceOf ("=", false, false);
            const auto value = tokens[next].fromFirstOccurrenceOf ("=", false, false);
            bool ok = true;

            if (key == "frames")
                e.frames = value.getIntValue();
            else if (key == "pitch")
                e.pitch = value.getIntValue();
            else if (key == "offset")
                e.offset = value.getIntValue();
            else if (key == "frame")
                ok = parseSize (value, e.frameWidth, e.frameHeight);
            else if (key == "cols")
                e.columns = value.getIntValue();
            else if (key == "rows")
                e.rows = value.getIntValue();
            else if (key == "cell")
                ok = parseSize (value, e.cellWidth, e.cellHeight);
            else
                ok = false;

            // Unknown keys end here too, as does a stray word after the first key=value.
            if (! ok)
            {
                error = where + "bad geometry " + tokens[next];
                return false;
            }
        }

        juce::String problem;
        if (! checkGeometry (e, problem))
        {
            error = where + problem;
            return false;
        }

        // Only the pair of holder and name must be unique; one name may appear under several
        // holders.
        for (const auto& other : entries)
            if (other.holder == e.holder && other.name == e.name)
            {
                error = where + e.holder + "::" + e.name + " is listed twice";
                return false;
            }

        entries.add (e);
    }

    return true;
}
