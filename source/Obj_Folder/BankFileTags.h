#pragma once

#include <cstdio>
#include <string>

/** The ASCII tags of one object type's bank file, and where a bank finds payloads and categories.

    A bank file is the head, then for every id the start tag (with the id as 4 digits), for some
    types an inner start marker, the payload, the inner end marker and the end tag, and at last the
    tail. This header has no dependencies so that the factory-bank generator writes exactly the tags
    the program reads.
*/
struct BankFileTags
{
    /** Length of a start or end tag with its 4 digits. */
    static constexpr int tagLength = 14;
    /** Length of the head, the tail and an inner marker. */
    static constexpr int markerLength = 10;
    /** Highest id that 4 digits can name. */
    static constexpr int highestTaggedId = 9999;

    int objectType;
    /** The 5-character type tag, "Prog*". */
    const char* typeTag;
    /** "Dat*" or "Data". */
    const char* dataWord;
    /** The 9 characters of the inner markers ("Prog_Dat*"), or nullptr for types without them. */
    const char* innerWord;
    /** False for a type whose bank is never kept in a file. */
    bool hasBankFile;
    /** Offsets of the main and sub-category bytes in a payload. */
    int mainCategoryOffset;
    int subCategoryOffset;
    /** The largest payload an object of the type has: the most bytes the instrument's dumps of
        its sections carry, with room to spare (0 for a type without a bank file). A bank of the
        type takes no larger object, so what it writes to its file can be read back. */
    long long largestObject;

    /** Bytes from a start tag's first byte to the payload. */
    int headerSkip() const { return tagLength + innerLength(); }
    /** Tag bytes between one payload's end and the next payload's start. */
    int tagGap() const { return 2 * (tagLength + innerLength()); }
    int innerLength() const { return innerWord != nullptr ? markerLength : 0; }
    /** The size of a bank file of this type indexed up to lastId with every id holding the
        largest object: no bank of the type that the program keeps can be larger. */
    long long largestFileSize (int lastId) const { return 2LL * markerLength + (long long)lastId * (tagGap() + largestObject); }

    std::string head() const { return std::string (typeTag) + "Bank>"; }
    std::string tail() const { return "<" + std::string (typeTag) + "Bank"; }
    std::string startTag (int id) const { return std::string (typeTag) + dataWord + ">" + digits (id); }
    std::string endTag (int id) const { return "<" + std::string (typeTag) + dataWord + digits (id); }
    std::string innerStart() const { return innerWord != nullptr ? std::string (innerWord) + ">" : std::string(); }
    std::string innerEnd() const { return innerWord != nullptr ? "<" + std::string (innerWord) : std::string(); }

    /** An id as the 4 decimal digits of its tags, with leading zeros. */
    static std::string digits (int id)
    {
        char text[8];
        if (id < 0)
            return std::snprintf (text, sizeof (text), "%04d", id % 10000) > 0 ? text : "";

        writeDigits (id, text);
        text[4] = 0;
        return text;
    }

    /** Writes the 4 digits of an id 0..9999 (larger ids modulo 10000) to out, without a terminator. */
    static void writeDigits (int id, char* out)
    {
        auto value = (unsigned int) id % 10000u;
        for (int i = 3; i >= 0; --i, value /= 10)
            out[i] = (char) ('0' + value % 10);
    }

    /** The tags of a type, or nullptr for a type without a bank format. */
    static const BankFileTags* forType (int objectType)
    {
        // Programs: name, common and organ blocks (249 bytes), 32 layers of 318, then the info and
        // virtual-parameter blocks (up to 8192 each in a dump). Setups: the common part (462) and
        // 16 zones of up to 8192. FX chains: the name and a chain dump of up to 8192. The other
        // types are small records (a few hundred bytes at most).
        static const BankFileTags table[] = {
            {138, "Prog*", "Dat*", "Prog_Dat*", true, 30, 31, 32768},
            {155, "Set**", "Dat*", "Set*-Dat*", true, 26, 26, 462 + 16 * 8192},
            {156, "FX***", "Data", "FX*-*Data", true, 26, 26, 20 + 8192},
            {112, "Song*", "Dat*", nullptr, true, 50, 50, 4096},
            {149, "Alg**", "Data", nullptr, true, 50, 50, 4096},
            {133, "KeyM*", "Dat*", nullptr, true, 50, 50, 4096},
            {103, "IntT*", "Dat*", nullptr, true, 50, 50, 4096},
            {163, "PatS*", "Dat*", nullptr, true, 50, 50, 4096},
            {164, "PatV*", "Dat*", nullptr, true, 50, 50, 4096},
            {158, "Samp*", "Dat*", nullptr, false, 50, 50, 0},
            {168, "Arp *", "Dat*", nullptr, true, 50, 50, 4096},
        };

        for (const auto& tags : table)
            if (tags.objectType == objectType)
                return &tags;

        return nullptr;
    }
};
