#include "DataMBHolderClass.h"

#include "StartTagScanner.h"

#include <cstring>

namespace
{
    juce::MemoryBlock blockOf (const std::string& text) { return juce::MemoryBlock (text.data(), text.size()); }

    /** Bytes from an id's payload start to the next payload start, tags included (0 when unknown),
        from the raw start and measured-end tables; the id must have an entry behind it. */
    int spanAt (const int* starts, const int* ends, int id, int tagGap) noexcept
    {
        const int start = starts[id];
        if (start == 0)
            return 0;

        if (const int next = starts[id + 1]; next != 0)
            return next - start;

        const int end = ends[id];
        return end >= start ? end - start + tagGap : 0;
    }

    /** The first id from from below bound whose table entry is known (not 0), or bound. Eight
        entries are tested at a time: a sparse or damaged image leaves most of a table empty. */
    int nextKnown (const int* table, int from, int bound) noexcept
    {
        for (juce::uint64 words[4]; from + 8 <= bound; from += 8)
        {
            std::memcpy (words, table + from, sizeof (words));
            if ((words[0] | words[1] | words[2] | words[3]) != 0)
                break;
        }
        while (from < bound && table[from] == 0)
            ++from;
        return from;
    }

    /** Texts by value; values outside the table give the decimal number or an empty text. */
    juce::String textFromTable (const std::initializer_list<const char*>& texts, int value, bool numberWhenUnknown)
    {
        if (value >= 0 && value < (int) texts.size())
            return texts.begin()[value];

        return numberWhenUnknown ? juce::String (value) : juce::String();
    }
}

DataMBHolderClass::DataMBHolderClass() = default;

DataMBHolderClass::~DataMBHolderClass() { Reset(); }

//==============================================================================
void DataMBHolderClass::Reset()
{
    // The tables keep their storage: a bank is mostly emptied to be loaded again.
    tableSize = 0;
    image.reset();
    borrowedBytes = nullptr;
    borrowedSize = 0;
    ++editCount;
    searchEnd = 0;
    searchPosition = 0;
    count = 0;
}

void DataMBHolderClass::Set_Data (int type, juce::MemoryBlock newImage, int first, int last, bool reset)
{
    if (reset)
        resetTable (last);

    if (! chooseType (type))
        return;

    const auto previousSize = (int) imageSize();
    if (previousSize == 0)
    {
        image.reset();
        borrowedBytes = nullptr;
        borrowedSize = 0;
        image.swapWith (newImage);
    }
    else
    {
        makeImageOwned();
        image.append (newImage.getData(), newImage.getSize());
    }
    indexFrom (previousSize, first);
}

void DataMBHolderClass::loadInPlace (int type, const void* data, size_t size, int last)
{
    resetTable (last);
    if (! chooseType (type))
        return;

    borrowedBytes = static_cast<const juce::uint8*> (data);
    borrowedSize = data != nullptr ? size : 0;
    indexFrom (0, 1);
}

void DataMBHolderClass::resetTable (int last)
{
    Reset();
    count = juce::jlimit (0, BankFileTags::highestTaggedId, last) + 1;
    tableSize = count + 1;
    // Grown once to the largest size asked for, then zeroed in one pass each per load.
    if (startOffsets.size() < tableSize)
    {
        startOffsets.insertMultiple (-1, 0, tableSize - startOffsets.size());
        measuredEnds.insertMultiple (-1, 0, tableSize - measuredEnds.size());
    }
    std::memset (startOffsets.getRawDataPointer(), 0, sizeof (int) * (size_t) tableSize);
    std::memset (measuredEnds.getRawDataPointer(), 0, sizeof (int) * (size_t) tableSize);
}

bool DataMBHolderClass::chooseType (int type)
{
    objectType = type;
    tags = type == OBJ_FXPRESET ? nullptr : BankFileTags::forType (type);
    if (tags == nullptr)
        return false;

    headerSkip = tags->headerSkip();
    tagGap = tags->tagGap();
    mainCategoryOffset = tags->mainCategoryOffset;
    subCategoryOffset = tags->subCategoryOffset;
    return true;
}

void DataMBHolderClass::indexFrom (int position, int first)
{
    ++editCount;
    searchPosition = position;
    searchEnd = (int) imageSize();

    const int firstId = juce::jmax (0, first);
    const int lastId = juce::jmin (count, tableSize - 1);
    if (firstId <= lastId)
        findStarts (firstId, lastId);

    measureObjectsBeforeHoles (firstId);
}

void DataMBHolderClass::findStarts (int firstId, int lastId)
{
    // Each id takes the first of its start tags at or after the search position, with room behind
    // it for the rest of the object's header; the search then goes on behind that header. The
    // (id, search position) pairs rise from id to id, so one walk through the sorted tag index
    // finds them all.
    // Ids without a tag in the index have no start: the walk visits only the ids it holds.
    const auto tagIndex = buildTagIndex();
    const auto limit = juce::jmin (searchEnd, (int) imageSize()) - headerSkip;
    auto* starts = startOffsets.getRawDataPointer();
    std::memset (starts + firstId, 0, sizeof (int) * (size_t) (lastId - firstId + 1));
    auto entry = std::lower_bound (tagIndex.cbegin(), tagIndex.cend(), std::make_pair (firstId, searchPosition));

    while (entry != tagIndex.cend() && entry->first <= lastId)
    {
        const int id = entry->first;
        if (entry->second < searchPosition)
        {
            ++entry;
            continue;
        }

        // The id's first tag at or after the search position: taken when it leaves room for the
        // header; its later tags lie further on and are passed over either way.
        if (entry->second <= limit)
        {
            starts[id] = entry->second + headerSkip;
            searchPosition = starts[id];
        }
        while (entry != tagIndex.cend() && entry->first == id)
            ++entry;
    }
}

void DataMBHolderClass::makeImageOwned() const
{
    if (borrowedBytes == nullptr)
        return;

    image = juce::MemoryBlock (borrowedBytes, borrowedSize);
    borrowedBytes = nullptr;
    borrowedSize = 0;
}

const juce::MemoryBlock& DataMBHolderClass::GetImage() const
{
    makeImageOwned();
    return image;
}

juce::MemoryBlock DataMBHolderClass::PREPARE_HEADnFOOT (const juce::String& tag) const
{
    juce::MemoryBlock block;
    for (auto character : tag)
    {
        const auto byte = (char) character;
        block.append (&byte, 1);
    }
    return block;
}

std::vector<std::pair<int, int>> DataMBHolderClass::buildTagIndex() const
{
    std::vector<std::pair<int, int>> tagIndex;
    if (tags == nullptr)
        return tagIndex;

    // Every tag takes tagLength bytes: a small image cannot hold a tag for every id.
    tagIndex.reserve ((size_t) juce::jmin ((juce::int64) count + 1, (juce::int64) imageSize() / tagLength + 1));

    // The wide pass tests a byte that the type's inner start marker (same length, same last byte)
    // does not have where the start tag has it, so that only start tags are checked whole.
    const auto text = tags->startTag (0);
    const auto inner = tags->innerStart();
    int distinct = 0;
    while (distinct < StartTagScanner::textLength - 1 && (size_t) distinct < inner.size() && inner[(size_t) distinct] == text[(size_t) distinct])
        ++distinct;
    StartTagScanner::scan (bytes(), imageSize(), text.data(), distinct, tagIndex);

    // A sound image holds its tags in id order already.
    if (! std::is_sorted (tagIndex.begin(), tagIndex.end()))
        std::sort (tagIndex.begin(), tagIndex.end());
    return tagIndex;
}

void DataMBHolderClass::measureObjectsBeforeHoles (int firstId)
{
    // An object whose next id has no start tag ends where its own end tag stands, when that tag is
    // there before the next object; otherwise its end is unknown and it reads as empty.
    const auto* starts = startOffsets.getRawDataPointer();
    auto* ends = measuredEnds.getRawDataPointer();
    const int top = juce::jmin (count - 1, tableSize - 2);
    if (firstId > top)
        return;

    // Only ids with a start and none behind them are measured: the walk goes from start to start.
    std::memset (ends + firstId, 0, sizeof (int) * (size_t) (top - firstId + 1));
    for (int id = nextKnown (starts, firstId, top + 1), next; id <= top; id = next)
    {
        next = nextKnown (starts, id + 1, top + 2);
        if (next == id + 1)
            continue;

        const int start = starts[id];
        const int bound = next <= top + 1 ? starts[next] - headerSkip : (int) imageSize();
        const auto endTag = tags->endTag (id);
        const auto innerEnd = tags->innerEnd();
        for (int p = start + (int) innerEnd.size(); p + tagLength <= bound; ++p)
        {
            const auto* hit = static_cast<const juce::uint8*> (std::memchr (bytes() + p, '<', (size_t) (bound - tagLength - p + 1)));
            if (hit == nullptr)
                break;

            p = (int) (hit - bytes());
            if (matchesAt (endTag, p) && matchesAt (innerEnd, p - (int) innerEnd.size()))
            {
                ends[id] = p - (int) innerEnd.size();
                break;
            }
        }
    }
}

bool DataMBHolderClass::matchesAt (const std::string& text, juce::int64 position) const noexcept
{
    return position >= 0 && position + (juce::int64) text.size() <= (juce::int64) imageSize()
           && std::memcmp (bytes() + position, text.data(), text.size()) == 0;
}

//==============================================================================
int DataMBHolderClass::startOf (int id) const noexcept
{
    return id >= 0 && id < tableSize ? startOffsets.getUnchecked (id) : 0;
}

int DataMBHolderClass::distance (int id) const noexcept
{
    // Ids beyond the last indexed one are not objects of the table (the entry at count only
    // measures the last object).
    if (id < 0 || id >= count)
        return 0;

    return id < tableSize - 1 ? spanAt (startOffsets.begin(), measuredEnds.begin(), id, tagGap) : 0;
}

int DataMBHolderClass::getObjectSize (int id) const { return juce::jmax (0, distance (id) - tagGap); }

bool DataMBHolderClass::ItemExists (int id) const { return getObjectSize (id) > 20; }

int DataMBHolderClass::GetOffset (int id) const { return ItemExists (id) ? startOf (id) : -1; }

bool DataMBHolderClass::isOK (int id) const { return distance (id) > 19; }

bool DataMBHolderClass::holdsField (int id, int offset, int width, int minimumDistance) const noexcept
{
    if (distance (id) <= minimumDistance || offset < 0 || width < 0)
        return false;

    const auto start = (juce::int64) startOf (id);
    const auto end = (juce::int64) offset + width;
    return end <= getObjectSize (id) && start + end <= (juce::int64) imageSize();
}

juce::MemoryBlock DataMBHolderClass::GetItem (int id) const
{
    const int size = getObjectSize (id);
    if (size < 24 || ! holdsField (id, 0, size, 0))
        return {};

    return juce::MemoryBlock (bytes() + startOf (id), (size_t) size);
}

juce::MemoryBlock DataMBHolderClass::GetItemNoName (int id) const
{
    const int size = getObjectSize (id);
    if (size < 24 || ! holdsField (id, 0, size, 0))
        return {};

    return juce::MemoryBlock (bytes() + startOf (id) + 20, (size_t) size - 20);
}

juce::String DataMBHolderClass::GetObjName (int id) const
{
    if (getObjectSize (id) < 25 || ! holdsField (id, 0, 20, 0))
        return {};

    // One string made from the whole run: appending the characters one at a time reallocates.
    char name[21];
    int length = 0;
    for (int i = 0; i < 20; ++i)
    {
        const auto c = bytes()[startOf (id) + i];
        if (c >= 1 && c <= 127)
            name[length++] = (char) c;
    }
    return juce::String (name, (size_t) length);
}

juce::String DataMBHolderClass::GetString (int id, int offset, int count) const
{
    if (! holdsField (id, offset, count, 49))
        return {};

    // Each byte is the character of that code; a zero byte adds nothing (as appending it would).
    std::vector<juce::juce_wchar> characters;
    characters.reserve ((size_t) count + 1);
    for (int i = 0; i < count; ++i)
        if (const auto b = bytes()[startOf (id) + offset + i]; b != 0)
            characters.push_back ((juce::juce_wchar) b);
    characters.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (characters.data()));
}

int DataMBHolderClass::GetIntU8 (int id, int offset) const
{
    return holdsField (id, offset, 1, 49) ? bytes()[startOf (id) + offset] : 0;
}

int DataMBHolderClass::GetInt8 (int id, int offset) const { return (int) (juce::int8) (juce::uint8) GetIntU8 (id, offset); }

int DataMBHolderClass::GetIntU16 (int id, int offset) const
{
    if (! holdsField (id, offset, 2, 19))
        return 0;

    const auto* b = bytes() + startOf (id) + offset;
    return (b[0] << 8) | b[1];
}

int DataMBHolderClass::GetInt16 (int id, int offset) const { return GetIntU16 (id, offset); }

int DataMBHolderClass::GetInt32 (int id, int offset) const
{
    if (! holdsField (id, offset, 4, 19))
        return 0;

    const auto* b = bytes() + startOf (id) + offset;
    return (int) (((juce::uint32) b[0] << 24) | ((juce::uint32) b[1] << 16) | ((juce::uint32) b[2] << 8) | b[3]);
}

juce::MemoryBlock DataMBHolderClass::GetChunk (int id, int offset, int count) const
{
    if (! holdsField (id, offset, count, 19))
        return {};

    return juce::MemoryBlock (bytes() + startOf (id) + offset, (size_t) count);
}

int DataMBHolderClass::GetObjCat_M (int id) const { return GetInt8 (id, mainCategoryOffset); }

int DataMBHolderClass::GetObjCat_S (int id) const { return GetInt8 (id, subCategoryOffset); }

juce::String DataMBHolderClass::GetCategory_M (int id) const
{
    if (objectType != OBJ_PROGRAM || getObjectSize (id) < 24)
        return {};

    return CategoryPrg_M (GetObjCat_M (id));
}

juce::String DataMBHolderClass::GetCategory_S (int id) const
{
    if (objectType != OBJ_PROGRAM || getObjectSize (id) < 24)
        return {};

    return CategoryPrg_S (GetObjCat_M (id), GetObjCat_S (id));
}

juce::String DataMBHolderClass::GetArpType (int id) const
{
    if (getObjectSize (id) < 24)
        return {};

    switch (GetInt8 (id, 61))
    {
        case 0: return "CLASSIC";
        case 1: return "STEP. SEQ: " + juce::String (GetInt8 (id, 71));
        default: return {};
    }
}

juce::Array<int> DataMBHolderClass::PopulateBanks (int mode, int argument) const
{
    juce::Array<int> ids;
    // The tables are walked directly: every id below count has its entry and the next one.
    const int bound = juce::jmin (count, tableSize - 1);
    const int* starts = startOffsets.begin();
    const int* ends = measuredEnds.begin();
    auto addRange = [&] (int from, int to, auto&& wanted)
    {
        for (int id = juce::jmax (0, from), end = juce::jmin (to + 1, bound); id < end; ++id)
            if (wanted (id))
                ids.add (id);
    };
    // Every id of a range, written in one pass.
    auto addEvery = [&] (int from, int to)
    {
        const int first = juce::jmax (0, from);
        const int total = juce::jmin (to + 1, bound) - first;
        if (total <= 0)
            return;
        const int listed = ids.size();
        ids.resize (listed + total);
        auto* out = ids.getRawDataPointer() + listed;
        for (int i = 0; i < total; ++i)
            out[i] = first + i;
    };
    // The wanted ids of a range among those with a start: an id without one is empty, it neither
    // exists nor holds a category other than 0.
    auto addKnown = [&] (int from, int to, auto&& wanted)
    {
        const int end = juce::jmin (to + 1, bound);
        for (int id = nextKnown (starts, juce::jmax (0, from), end); id < end; id = nextKnown (starts, id + 1, end))
            if (wanted (id))
                ids.add (id);
    };
    auto existing = [&] (int id) { return spanAt (starts, ends, id, tagGap) - tagGap > 20; };

    switch (mode)
    {
        case BLM_ALL:
            addEvery (1, count - 1);
            break;
        case BLM_BANK:
            if (argument == 0)
                addKnown (0, lastFactoryObjectId, existing);
            else if (argument == 1)
                addKnown (lastFactoryObjectId + 1, count - 1, existing);
            else if (argument == 100)
                addEvery (lastFactoryObjectId + 1, count - 1);
            break;
        case BLM_CATEGORY:
            // An empty slot reads category 0, so category 0 ("-----------") lists the empty slots.
            if (argument == 0)
                addRange (0, count - 1, [&] (int id) { return starts[id] == 0 || GetObjCat_M (id) == 0; });
            else
                addKnown (0, count - 1, [&] (int id) { return GetObjCat_M (id) == argument; });
            break;
        case BLM_EXISTING:
            addKnown (1, count - 1, existing);
            break;
        default:
            break;
    }
    return ids;
}

//==============================================================================
juce::String DataMBHolderClass::CategoryPrg_M (int category)
{
    return textFromTable ({ "-----------", "PIANO", "E. PIANO", "CLAV", "ORGAN", "STRINGS / PADS", "BRASS / WINDS",
                            "VOICES / MISC", "LEADS / SYNTH", "GUITAR / BASS", "DRUMS / PERC" },
                          category, true);
}

juce::String DataMBHolderClass::CategoryPrg_S (int mainCategory, int subCategory)
{
    const auto sub = subCategory - 1;
    switch (mainCategory)
    {
        case 1: return textFromTable ({ "German", "Japanese", "Triple" }, sub, false);
        case 2: return textFromTable ({ "77 Rhodes", "73 Rhodes", "Wurly" }, sub, false);
        case 3: return textFromTable ({ "Clavier", "Harpsichord", "Celeste" }, sub, false);
        case 4: return textFromTable ({ "B3", "Farsifa", "Vox", "Pipe" }, sub, false);
        case 13:
        case 14: return textFromTable ({ "Acoustic", "Electric" }, sub, false);
        default: return {};
    }
}

juce::String DataMBHolderClass::CategoryFXC (int category)
{
    if (category >= 18 && category <= 20)
        return {};

    return textFromTable ({ "------", "Reverb", "Chorus", "Flanger", "Phaser", "Tremolo", "Panner", "Organ", "Delay", "Echo",
                            "Distortion", "Compressor", "Enhancer", "Filter", "Drums", "Pitcher", "Guitar", "EQ" },
                          category, true);
}

juce::String DataMBHolderClass::ProgramBankNames (int bank)
{
    return textFromTable ({ "ROM 1", "ROM 2", "USER 1", "USER 2" }, bank, false);
}

//==============================================================================
void DataMBHolderClass::shiftPositionsAfter (int after, int delta)
{
    // 0 (unknown) is never moved, and runs of unknown entries are passed over. Positions are never
    // negative, so threshold - position is negative exactly for the positions to move: its sign
    // bit selects delta without a comparison per entry.
    const int threshold = juce::jmax (0, after);
    for (auto* table : { startOffsets.getRawDataPointer(), measuredEnds.getRawDataPointer() })
        for (int id = nextKnown (table, 0, tableSize); id < tableSize; id = nextKnown (table, id + 1, tableSize))
        {
            const auto behind = (int) (((juce::uint32) threshold - (juce::uint32) table[id]) >> 31);
            table[id] += delta & -behind;
        }
}

void DataMBHolderClass::updateStartPoints (int firstId, int delta)
{
    for (auto* table : { &startOffsets, &measuredEnds })
        for (int id = juce::jmax (0, firstId); id < tableSize; ++id)
            if (const int position = table->getUnchecked (id); position != 0)
                table->set (id, position + delta);
}

void DataMBHolderClass::RemoveItem (int id)
{
    const int size = getObjectSize (id);
    if (size <= 0 || ! holdsField (id, 0, size, 0))
        return;

    const int start = startOf (id);
    makeImageOwned();
    image.removeSection ((size_t) start, (size_t) size);
    shiftPositionsAfter (start + size - 1, -size);
    ++editCount;
}

bool DataMBHolderClass::SetItemWithName (int id, const juce::MemoryBlock& data, const juce::MemoryBlock& name)
{
    juce::MemoryBlock payload (name);
    payload.append (data.getData(), data.getSize());
    return SetItemX (id, payload);
}

bool DataMBHolderClass::SetItemX (int id, const juce::MemoryBlock& payload)
{
    if (id < 1 || id >= count || tags == nullptr || !fitsBankFile (id, payload))
        return false;

    const int start = startOf (id);
    if (start == 0)
        return insertSlot (id, payload);

    // A slot whose tags overlap, or whose payload would run past the image, is not rewritten.
    const int size = getObjectSize (id);
    const bool endKnown = startOf (id + 1) != 0;
    if (start > (int) imageSize() || (endKnown && distance (id) < tagGap) || (size > 0 && ! holdsField (id, 0, size, 0)))
        return false;

    // An object whose end is unknown (no next start tag and no end tag of its own) keeps the bytes
    // behind it; the new payload goes in front of them and is measured by its own length.
    RemoveItem (id);
    makeImageOwned();
    image.insert (payload.getData(), payload.getSize(), (size_t) start);
    shiftPositionsAfter (start, (int) payload.getSize());
    if (! endKnown)
        measuredEnds.set (id, start + (int) payload.getSize());
    ++editCount;
    return true;
}

bool DataMBHolderClass::fitsBankFile (int id, const juce::MemoryBlock& payload) const
{
    if (!tags->hasBankFile)
        return true;

    // An id without a slot gets one, tags included.
    const auto size = (long long)payload.getSize();
    const auto grown = (long long)imageSize() + size - getObjectSize (id) + (startOf (id) == 0 ? tagGap : 0);
    return size <= tags->largestObject && grown <= tags->largestFileSize (count - 1);
}

bool DataMBHolderClass::ReplaceItem (int id, const juce::MemoryBlock& payload) { return SetItemX (id, payload); }

bool DataMBHolderClass::insertSlot (int id, const juce::MemoryBlock& payload)
{
    // Just behind an object's end tags, when its end is known and they stand there (-1 otherwise):
    // a payload stored where the end was unknown is measured by its own length with no tags behind
    // it, and a slot put there would land inside the next object.
    auto behindEndTag = [this] (int other)
    {
        const int end = measuredEnds[other];
        if (startOf (other) == 0 || end < startOf (other))
            return -1;
        const auto innerEnd = tags->innerEnd();
        if (! matchesAt (innerEnd, end) || ! matchesAt (tags->endTag (other), end + (juce::int64) innerEnd.size()))
            return -1;
        return end + (int) innerEnd.size() + tagLength;
    };
    auto nearestIndexed = [this] (int from, int step)
    {
        const int* starts = startOffsets.begin();
        for (int other = from; other > 0 && other < tableSize; other += step)
            if (starts[other] != 0)
                return other;
        return 0;
    };

    // The new slot goes in id order, touching its indexed neighbours so that neither of them (nor
    // the new object) takes in bytes that were not theirs; where that cannot be, nothing is stored.
    const bool previousIndexed = startOf (id - 1) != 0;
    const bool nextIndexed = startOf (id + 1) != 0;
    int position = -1;

    if (previousIndexed)
    {
        position = behindEndTag (id - 1);
        if (position < 0 || (nextIndexed && startOf (id + 1) - headerSkip != position))
            return false;
    }
    else if (nextIndexed)
    {
        position = startOf (id + 1) - headerSkip;
    }
    else
    {
        const int previous = nearestIndexed (id - 2, -1);
        if (previous > 0)
            position = behindEndTag (previous);

        if (position < 0)
        {
            if (const int next = nearestIndexed (id + 2, 1); next > 0)
            {
                position = startOf (next) - headerSkip;
            }
            else if (previous > 0)
            {
                return false; // the earlier object's bytes may run to the end of the image
            }
            else
            {
                const int size = (int) imageSize();
                const int tailSize = BankFileTags::markerLength;
                position = matchesAt (tags->tail(), size - tailSize) ? size - tailSize : size;
            }
        }
    }

    if (position < 0 || position > (int) imageSize())
        return false;

    juce::MemoryBlock slot = blockOf (tags->startTag (id) + tags->innerStart());
    slot.append (payload.getData(), payload.getSize());
    const auto closing = tags->innerEnd() + tags->endTag (id);
    slot.append (closing.data(), closing.size());

    makeImageOwned();
    image.insert (slot.getData(), slot.getSize(), (size_t) position);
    shiftPositionsAfter (position, (int) slot.getSize());
    startOffsets.set (id, position + headerSkip);
    if (startOf (id + 1) == 0)
        measuredEnds.set (id, position + headerSkip + (int) payload.getSize());
    ++editCount;
    return true;
}

void DataMBHolderClass::ReplaceSector (int id, int position, int count, const juce::MemoryBlock& block)
{
    if (position < 0 || count < 0 || (juce::int64) position + count > (juce::int64) imageSize())
        return;

    makeImageOwned();

    image.removeSection ((size_t) position, (size_t) count);
    image.insert (block.getData(), block.getSize(), (size_t) position);
    shiftPositionsAfter (position + count - 1, (int) block.getSize() - count);
    ++editCount;
}

void DataMBHolderClass::SetInt8 (int id, int offset, int value)
{
    if (! holdsField (id, offset, 1, 19))
        return;

    makeImageOwned();
    image[(size_t) (startOf (id) + offset)] = (char) (value & 0xff);
    ++editCount;
}

void DataMBHolderClass::SetInt16 (int id, int offset, int value)
{
    if (! holdsField (id, offset, 2, 19))
        return;

    const auto v = (juce::uint16) value;
    makeImageOwned();
    image[(size_t) (startOf (id) + offset)] = (char) (v >> 8);
    image[(size_t) (startOf (id) + offset + 1)] = (char) (v & 0xff);
    ++editCount;
}

void DataMBHolderClass::SetObjCat_M (int id, int value) { SetInt8 (id, mainCategoryOffset, value); }

void DataMBHolderClass::SetObjCat_S (int id, int value) { SetInt8 (id, subCategoryOffset, value); }

void DataMBHolderClass::SetChunk (int id, int offset, const juce::MemoryBlock& block)
{
    if (! holdsField (id, offset, (int) block.getSize(), 19))
        return;

    makeImageOwned();
    image.copyFrom (block.getData(), startOf (id) + offset, block.getSize());
    ++editCount;
}

void DataMBHolderClass::SetObjName (int, const juce::String&) {}
