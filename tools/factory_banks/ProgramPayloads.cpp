// Factory programs, ids 1-1024, laid out as the program model reads them: name, the "VQ5" format
// mark, the common block, the organ block (marked 'x' in organ programs), 1 to 31 layers of 318
// bytes, a zero byte, the info block (controller texts and one description item), the
// virtual-parameter block and 152 to 196 further bytes.
#include "FactoryPayloads.h"

#include <map>
#include <stdexcept>

namespace
{
    // Payload positions.
    constexpr size_t formatMark = 20;
    constexpr size_t categoryMain = 30, categorySub = 31;
    constexpr size_t layerCount = 60, globalByte = 61, bendUp = 62, portRate = 63, drumRemap = 65, firstSlider = 66;
    constexpr size_t bendDown = 78, outGain = 80, outPanMode = 82, outPan = 83;
    // Chain ids are written with put16, so insertChain also covers byte 110, and the aux chains
    // cover 122 and 134.
    constexpr size_t fxOutputs = 108, insertChain = 109, aux1Byte = 111, aux2Byte = 112, aux1Mod = 115, aux2Mod = 116;
    constexpr size_t aux1Out = 120, aux1Chain = 121, aux2Out = 132, aux2Chain = 133;
    // The blocks join without a gap: 157 + 92 = 249. makeProgram creates the part before the
    // layers with exactly firstLayer bytes, so these positions have to move together.
    constexpr size_t organBlock = 157, organBlockLength = 92, firstLayer = 249, layerSize = 318;

    // Bits of the global byte 61.
    constexpr int mono = 0x01, portamento = 0x02, global = 0x04, attack = 0x08, legato = 0x10, organBit = 0x40,
                  monoVoiceBit = 0x80;

    // Stands for a missing value or controller in the one-byte fields of the virtual-parameter
    // block; the info block widens a missing value to 0xFFFF.
    constexpr int noValue = 0xFF;

    // The numbers are written into the payload and, less one, index categoryWords, so the order
    // here must match the order of the word lists.
    enum Category
    {
        piano = 1,
        electricPiano,
        clav,
        organ,
        stringsPads,
        brassWinds,
        voices,
        leads,
        guitarBass,
        drums
    };

    // Eight first and four second words give each category 32 different names before pairName
    // starts to add numbers. A subCategories of 0 makes the program's subcategory 0; otherwise
    // subcategories count from 1.
    struct CategoryWords
    {
        std::vector<std::string> first;
        std::vector<std::string> second;
        int subCategories;
        const char* description;
    };

    // Word lists and descriptions per main category 1..10.
    const std::vector<CategoryWords>& categoryWords()
    {
        static const std::vector<CategoryWords> words {
            { { "Concert", "Studio", "Bright", "Warm", "Mellow", "Stage", "Ballad", "Upright" }, { "Grand", "Piano", "Keys", "Hall" }, 3,
              "An acoustic piano with full dynamics; knob FILTER 1 sets the tone and REVERB the hall." },
            { { "Tine", "Reed", "Soft", "Dyno", "Vintage", "Silky", "Barky", "Suitcase" }, { "EP", "Tines", "Keys", "Electric" }, 3,
              "An electric piano that barks when played hard; FX 1 blends in its tremolo." },
            { { "Funky", "Bright", "Muted", "Baroque", "Glass", "Plucked", "Wah", "Court" }, { "Clav", "Harpsi", "Celeste", "Keys" }, 3,
              "A plucked keyboard for rhythm parts; FILTER 1 opens the sound." },
            { { "Gospel", "Jazz", "Rock", "Church", "Perc", "Full", "Soft", "Combo" }, { "Organ", "Drawbars", "Pipes", "Leslie" }, 4,
              "A drawbar organ; the knobs set the nine drawbars and VARIATION switches the rotor speed." },
            { { "Lush", "Warm", "Slow", "Dark", "Silver", "Analog", "Velvet", "Wide" }, { "Strings", "Pad", "Ensemble", "Sweep" }, 0,
              "A wide ensemble for long chords; ATTACK and RELEASE shape the swell." },
            { { "Brass", "Big Band", "Soft", "Bright", "Muted", "Sax", "Flute", "Wood" }, { "Section", "Horns", "Winds", "Stabs" }, 0,
              "A horn section that grows brighter with velocity; the mod wheel adds vibrato." },
            { { "Choir", "Airy", "Bell", "Vox", "Glass", "Music Box", "Angel", "Crystal" }, { "Voices", "Aahs", "Bells", "Tones" }, 0,
              "Voices and bells layered in space; DELAY and REVERB set the depth." },
            { { "Saw", "Square", "Mono", "Poly", "Sync", "Fat", "Pulse", "Retro" }, { "Lead", "Synth", "Brass", "Bass" }, 0,
              "A synthesizer sound with its filter on the knobs; P1 to P4 shape the oscillators." },
            { { "Nylon", "Steel", "Clean", "Jazz", "Fretless", "Finger", "Picked", "Slap" }, { "Guitar", "Bass", "Strum", "Pluck" }, 0,
              "A string instrument with picked attack; FILTER 1 sets the pickup tone." },
            { { "Studio", "Jazz", "Rock", "Vintage", "Hand", "Latin", "Brush", "Room" }, { "Kit", "Drums", "Perc", "Toms" }, 0,
              "A drum kit across the keyboard, one instrument per key; FX 1 sets the room." },
        };
        return words;
    }

    /** A controller of the program's virtual parameter table, with the text its info item carries. */
    struct Control
    {
        // Subsystem 1 marks the program's own controls, which need a text. The entries of the
        // other subsystems have a null text, and infoBlock must skip them before it makes a string
        // of it.
        int subsystem;
        int controlId;
        int controller;
        const char* text;
    };

    // The FX chains' own wet/dry control: its info item in every chain has control number 28.
    constexpr int chainWetDry = 28;

    // The order within a pool matters: programEntries takes controls from the front, so the first
    // four appear in every program that uses the pool and the later ones in some.
    const std::vector<Control>& controlPool (int category)
    {
        static const Control cutoff{1, 12, 12, "Filter Cutoff"}, resonance{1, 13, 13, "Filter Resonance"},
            attackTime{1, 22, 22, "Attack Time"}, releaseTime{1, 23, 23, "Release Time"}, brightness{1, 71, 71, "Brightness"},
            balance{1, 72, 72, "Layer Balance"}, vibrato{1, 73, 73, "Vibrato Depth"}, detune{1, 79, 79, "Detune"},
            wheel{1, 1, 1, "Mod Wheel Vibrato"}, variation{1, 29, 127, "Variation"}, insertMix{4, chainWetDry, 25, nullptr},
            swell{1, 74, 74, "Filter Swell"}, reverb{2, chainWetDry, 28, nullptr}, delay{3, chainWetDry, 27, nullptr},
            unassigned{1, 90, noValue, "Velocity Curve"};

        static const std::vector<Control> keys { cutoff, reverb, insertMix, brightness, releaseTime, delay, variation, unassigned };
        static const std::vector<Control> ensemble{attackTime, releaseTime, reverb, cutoff, wheel, delay, balance, detune, swell};
        static const std::vector<Control> synth { cutoff, resonance, attackTime, releaseTime, brightness, balance, vibrato, detune, reverb, delay, wheel };
        static const std::vector<Control> kit { insertMix, reverb, cutoff, releaseTime, delay, unassigned };

        switch (category)
        {
            case stringsPads:
            case brassWinds:
            case voices: return ensemble;
            case leads: return synth;
            case drums: return kit;
            default: return keys;
        }
    }

    // Organ programs: the nine drawbars (16' to 1') on the front-panel controllers, then the rotor
    // switch and the percussion.
    const int drawbarControllers[] = { 71, 72, 73, 79, 12, 13, 22, 23, 25 };
    // Runs parallel to drawbarControllers: the same index names the same drawbar in both arrays
    // and in each registration row.
    const char* const drawbarTexts[] = { "Drawbar 16'",    "Drawbar 5 1/3'", "Drawbar 8'",     "Drawbar 4'",    "Drawbar 2 2/3'",
                                         "Drawbar 2'",     "Drawbar 1 3/5'", "Drawbar 1 1/3'", "Drawbar 1'" };
    // Drawbar positions from 0 to 8. The row is picked with seed % 6 in organEntries and in
    // makeProgram, so adding a row means changing both.
    const int registrations[][9] = { { 8, 8, 8, 0, 0, 0, 0, 0, 0 }, { 8, 8, 8, 8, 8, 8, 8, 8, 8 }, { 8, 0, 8, 0, 0, 0, 0, 0, 8 },
                                     { 6, 8, 8, 6, 0, 0, 0, 0, 0 }, { 8, 8, 6, 8, 0, 0, 0, 0, 4 }, { 0, 0, 8, 8, 0, 0, 0, 0, 0 } };

    struct Entry
    {
        Control control;
        int value;
    };

    // Writes a 4-byte head, then per item 8 bytes and the text without a terminator. "Filter
    // Cutoff" has 13 characters, so its item takes 21 bytes.
    Bytes infoBlock (const std::vector<Entry>& entries, const std::string& description)
    {
        Bytes block (4);
        payload::put16 (block, 0, 0x0102);

        auto addItem = [&] (int control, int defaultValue, const std::string& text)
        {
            // The start is taken before the block grows. The first two bytes of the item keep the
            // zeros that resize puts there.
            const auto at = block.size();
            block.resize (at + 8 + text.size());
            payload::put16 (block, at + 2, control);
            payload::put16 (block, at + 4, defaultValue);
            payload::put16 (block, at + 6, (int) text.size());
            std::copy (text.begin(), text.end(), block.begin() + (long) at + 8);
        };

        // The program's own controls in entry order, so that item i describes entry i where the
        // entries are the program's; then the description.
        int items = 0;
        for (const auto& entry : entries)
        {
            // Controls of the FX chains get no item here, so the item count can be lower than the
            // entry count of the virtual-parameter block.
            if (entry.control.subsystem != 1)
                continue;
            addItem (entry.control.controlId, entry.value == noValue ? 0xFFFF : entry.value, entry.control.text);
            ++items;
        }
        // The description uses control number 128, above the numbers of the program's controls,
        // and is cut to 128 characters.
        addItem (128, 0xFFFF, description.substr (0, 128));
        // The count is filled in last, when the number of written items is known; the extra one is
        // the description.
        payload::put16 (block, 2, items + 1);
        return block;
    }

    // Unlike the info block, this one lists the entries of all subsystems, 4 bytes each after a
    // 4-byte head. The 12 entries of an organ program make 52 bytes.
    Bytes vpBlock (const std::vector<Entry>& entries)
    {
        Bytes block (4 + 4 * entries.size());
        payload::put16 (block, 0, 3);
        payload::put16 (block, 2, (int) entries.size());
        for (size_t k = 0; k < entries.size(); ++k)
        {
            const auto& e = entries[k];
            block[4 + 4 * k] = (uint8_t) e.control.subsystem;
            block[5 + 4 * k] = (uint8_t) e.control.controlId;
            block[6 + 4 * k] = (uint8_t) e.value;
            block[7 + 4 * k] = (uint8_t) e.control.controller;
        }
        return block;
    }

    // Different bits of the seed choose the registration, the percussion level and the reverb mix,
    // so these vary independently of each other.
    std::vector<Entry> organEntries (uint32_t seed)
    {
        const auto& registration = registrations[seed % 6];
        std::vector<Entry> entries;
        // Scales drawbar positions to controller values with integer division: 8 becomes 127, 6
        // becomes 95 and 4 becomes 63.
        for (int k = 0; k < 9; ++k)
            entries.push_back ({ { 1, drawbarControllers[k], drawbarControllers[k], drawbarTexts[k] }, (registration[k] * 127) / 8 });
        entries.push_back ({ { 1, 29, 29, "Rotor Fast/Slow" }, 0 });
        entries.push_back ({ { 1, 80, 26, "Percussion Level" }, (int) (seed >> 8) % 128 });
        entries.push_back ({ { 2, chainWetDry, 28, nullptr }, 30 + (int) (seed >> 16) % 40 });
        return entries;
    }

    std::vector<Entry> programEntries (int category, uint32_t seed)
    {
        const auto& pool = controlPool (category);
        // Gives 4 up to the whole pool: for the 6 drum controls, 4 + seed % 3 is 4 to 6. A pool
        // must hold at least four controls, as with three the modulo would divide by zero.
        const auto count = 4 + seed % (pool.size() - 3);
        std::vector<Entry> entries;
        for (size_t k = 0; k < count; ++k)
        {
            const auto mixed = payload::mix (seed, (uint32_t) k);
            // A control without a controller gets no value, and neither does about one in nine of
            // the others, so the bank also contains entries with an unset value.
            const bool none = pool[k].controller == noValue || mixed % 9 == 0;
            entries.push_back ({ pool[k], none ? noValue : (int) (mixed % 128) });
        }
        return entries;
    }

    // The count also steers layerBytes: guitars and basses must stay at two layers at most, since
    // their key split knows two zones, and drums get one key per layer.
    int layersOf (int category, int subCategory, int index, uint32_t seed)
    {
        switch (category)
        {
            case piano: return subCategory == 3 ? 3 : 1 + (int) (seed % 3);
            case electricPiano:
            case leads:
            case guitarBass: return 1 + (int) (seed % 2);
            case clav: return 1;
            case organ: return subCategory == 1 ? 1 : 1 + (int) (seed % 2);
            case stringsPads: return 2 + (int) (seed % 3);
            case brassWinds: return 1 + (int) (seed % 3);
            case voices: return 2 + (int) (seed % 2);
            // Drum kits get 8 to 30 layers, and the first of each run of 16 gets the maximum of
            // 31.
            default: return index % 16 == 0 ? 31 : 8 + (int) (seed % 23);
        }
    }

    Bytes layerBytes (int category, int layer, int layers, uint32_t seed)
    {
        Bytes bytes (layerSize, 0);
        const auto mixed = payload::mix (seed, (uint32_t) layer + 100);
        bytes[0] = 9;

        // Starting point for a layer that covers the whole range: keys 21 to 108 and all eight
        // velocity steps, 0 to 7.
        int low = 21, high = 108, velocityLow = 0, velocityHigh = 7;
        if (category == drums)
        {
            // One key per instrument, upwards from 35; the 31st layer of a full kit lands on key
            // 65.
            low = high = 35 + layer;
        }
        else if (layers > 1 && category == piano)
        {
            // Divides the eight velocity steps without gap or overlap. Three layers get 0-1, 2-4
            // and 5-7, because each upper end is the next lower end minus one.
            velocityLow = layer * 8 / layers;
            velocityHigh = (layer + 1) * 8 / layers - 1;
        }
        else if (layers > 1 && category == guitarBass)
        {
            low = layer == 0 ? 21 : 55;
            high = layer == 0 ? 54 : 108;
        }

        bytes[2] = (uint8_t) low;
        bytes[3] = (uint8_t) high;
        // Two 3-bit fields share the byte, the lower limit in bits 0-2 and the upper in bits 3-5.
        // Limits 2 and 4 give 2 + 32 = 34.
        bytes[4] = (uint8_t) (velocityLow | velocityHigh << 3);
        const bool stereo = category == piano || category == electricPiano || category == stringsPads;
        bytes[7] = (uint8_t) ((stereo ? 0x20 : 0) | (mixed & 0x07));

        // Stays within 1 to 5000, so that the neighbour used by stereo layers, at most 5001, still
        // has a slot in the key map bank of 5120.
        const int keyMap = 1 + (int) (mixed % 5000);
        payload::put16 (bytes, 142, keyMap);
        if (stereo)
            payload::put16 (bytes, 138, keyMap + 1);
        bytes[208] = (uint8_t) (96 + mixed % 32);

        static const char* const layerNames[] = { "Main", "Body", "Attack", "Air", "Release", "Detune", "Sub", "Noise" };
        std::string name;
        // Uses higher bits than the key map choice. The three cases cover a short numbered name,
        // one that fills all 20 bytes, and an empty one that nameField turns into spaces.
        switch ((mixed >> 8) % 3)
        {
            case 0: name = std::string (layerNames[layer % 8]) + " " + std::to_string (layer + 1); break;
            case 1: name = "LayerNameHere0123456"; break;
            default: break;
        }
        const auto field = payload::nameField (name);
        // The name takes bytes 290 to 309 and the eight reserved characters 310 to 317, which ends
        // exactly at the layer size of 318.
        std::copy (field.begin(), field.end(), bytes.begin() + 290);
        const std::string reserved = "LayerRFU";
        std::copy (reserved.begin(), reserved.end(), bytes.begin() + 310);
        return bytes;
    }

    /** One of the factory FX chains of the given FX category, so that every chain a program names
        is in the factory FX-chain bank. */
    int chainOf (int fxCategory, uint32_t seed)
    {
        // The lists are kept between calls, because finding the chains of a category walks through
        // the whole factory chain list and each program needs three chains.
        static std::map<int, std::vector<int>> chains;
        auto& ids = chains[fxCategory];
        if (ids.empty())
            ids = factoryChainsOfCategory (fxCategory);
        // Without this check an empty list would lead to a modulo by zero below.
        if (ids.empty())
            throw std::logic_error ("no factory FX chain of category " + std::to_string (fxCategory));
        return ids[seed % ids.size()];
    }

    // Each number returned here must be the category of at least one main effect in the factory
    // chains, or chainOf throws and no program bank is made.
    int insertCategoryOf (int category)
    {
        switch (category)
        {
            case electricPiano: return 5; // tremolo
            case clav: return 4;          // phaser
            case organ: return 7;         // rotary
            case guitarBass: return 16;   // amp
            case leads: return 10;        // drive
            case drums: return 11;        // compressor
            case stringsPads: return 2;   // chorus
            default: return 17;           // EQ
        }
    }

    // Fills the fixed part by position, then appends layers, zero byte, info block, virtual
    // parameters and the tail. The appended parts have no fixed positions, so their order must
    // stay as it is.
    Bytes makeProgram (int id, const std::string& name, int category, int subCategory, int index)
    {
        // The seed depends on the id alone, so changing one program's name or category leaves the
        // random choices of the others untouched.
        const auto seed = payload::mix ((uint32_t) id, 0x50524f47u);
        // Only the first organ subcategory is a drawbar organ with mark, organ bit and drawbar
        // entries; the other organs are built like ordinary programs.
        const bool isOrgan = category == organ && subCategory == 1;
        const int layers = layersOf (category, subCategory, index, seed);

        auto bytes = payload::namedPayload (name, firstLayer);
        const std::string mark = "VQ5";
        std::copy (mark.begin(), mark.end(), bytes.begin() + formatMark);
        bytes[formatMark + 3] = 4;
        bytes[formatMark + 4] = 7;

        payload::put8 (bytes, categoryMain, category);
        payload::put8 (bytes, categorySub, subCategory);
        payload::put8 (bytes, layerCount, layers);

        // Monophonic leads, and some bowed solo strings, play legato with portamento and carry bit 7.
        const bool monophonic = (category == leads && seed % 3 == 0) || (category == stringsPads && seed % 7 == 0);
        // The global bit is set in every program; the others are added to it.
        int flags = global;
        if (monophonic)
            flags |= mono | portamento | legato | monoVoiceBit | ((seed >> 4) % 2 == 0 ? attack : 0);
        if (isOrgan)
            flags |= organBit;
        payload::put8 (bytes, globalByte, flags);

        payload::put8 (bytes, bendUp, category == leads ? 12 : 2);
        payload::put8 (bytes, bendDown, category == leads ? 12 : 2);
        // The rate lies between 20 and 99 for monophonic programs and is 0 where portamento is
        // off.
        payload::put8 (bytes, portRate, monophonic ? 20 + (int) (seed % 80) : 0);
        payload::put8 (bytes, drumRemap, category == drums ? 1 : 0);
        for (size_t slider = 0; slider < 12; ++slider)
            payload::put8 (bytes, firstSlider + slider, (int) (payload::mix (seed, (uint32_t) slider) % 128));
        // Runs from -3 to 3. put8 keeps the low byte, so -3 is stored as 0xFD; the pan below works
        // the same way with -10 to 10.
        payload::put8 (bytes, outGain, (int) (seed % 7) - 3);
        payload::put8 (bytes, outPanMode, 0);
        payload::put8 (bytes, outPan, category == drums ? 0 : (int) ((seed >> 3) % 21) - 10);

        payload::put8 (bytes, fxOutputs, 0x01 | ((seed >> 5) % 2 == 0 ? 0x02 : 0));
        payload::put16 (bytes, insertChain, chainOf (insertCategoryOf (category), seed));
        payload::put8 (bytes, aux1Byte, 20 + (int) (seed % 60));
        // The low bits hold a level of 0 to 39, and bit 7 is an independent flag, set for about
        // half of the programs.
        payload::put8 (bytes, aux2Byte, (int) ((seed >> 7) % 40) | ((seed >> 6) % 2 == 0 ? 0x80 : 0));
        payload::put8 (bytes, aux1Mod, 0);
        payload::put8 (bytes, aux2Mod, 0);
        payload::put8 (bytes, aux1Out, 1);
        // The shifted seed keeps the reverb choice from following the insert choice; the delay
        // uses yet another shift.
        payload::put16 (bytes, aux1Chain, chainOf (1, seed >> 8));  // reverb
        payload::put8 (bytes, aux2Out, 1);
        payload::put16 (bytes, aux2Chain, chainOf (8, seed >> 12)); // delay

        // Organ block: the mark, then the registration, percussion and vibrato of an organ program.
        if (isOrgan)
        {
            bytes[organBlock] = 'x';
            // Picks the same row as organEntries, so the raw positions here agree with the scaled
            // values in the virtual-parameter block.
            const auto& registration = registrations[seed % 6];
            for (size_t k = 0; k < 9; ++k)
                bytes[organBlock + 1 + k] = (uint8_t) registration[k];
            bytes[organBlock + 10] = (uint8_t) ((seed >> 8) % 2);
            bytes[organBlock + 11] = (uint8_t) ((seed >> 9) % 6);
        }

        // Must append exactly as many layers as the count byte says, since the zero byte and the
        // info block follow directly after them.
        for (int layer = 0; layer < layers; ++layer)
        {
            const auto layerData = layerBytes (category, layer, layers, seed);
            bytes.insert (bytes.end(), layerData.begin(), layerData.end());
        }
        bytes.push_back (0);

        const auto entries = isOrgan ? organEntries (seed) : programEntries (category, seed);
        const auto& description = categoryWords()[(size_t) category - 1].description;
        // Trailing spaces are dropped before the colon, giving for example "ConcertoGrand: An
        // acoustic piano...".
        const auto info = infoBlock (entries, name.substr (0, name.find_last_not_of (' ') + 1) + ": " + description);
        const auto vp = vpBlock (entries);
        bytes.insert (bytes.end(), info.begin(), info.end());
        bytes.insert (bytes.end(), vp.begin(), vp.end());
        // Appends 152 to 196 zero bytes, as seed % 45 is at most 44.
        bytes.resize (bytes.size() + 152 + seed % 45, 0);
        return bytes;
    }
}

PayloadMap makeProgramPayloads()
{
    constexpr int programsPerBlock = 16;

    PayloadMap programs;
    for (int id = 1; id <= 1024; ++id)
    {
        // Categories change every 16 ids and repeat after 160. Id 177 is in block 11, so it has
        // category 2, index 16 and subcategory 2, and is named "Tine Keys".
        const int block = (id - 1) / programsPerBlock;
        const int mainCategory = 1 + block % 10;
        const auto& words = categoryWords()[(size_t) mainCategory - 1];
        // Counts the programs within one category across its blocks, so pairName continues where
        // the category's previous block stopped.
        const int index = (block / 10) * programsPerBlock + (id - 1) % programsPerBlock;
        const int subCategory = words.subCategories > 0 ? 1 + index % words.subCategories : 0;

        // The first program's name fills 13 of its 20 bytes.
        const auto name = id == 1 ? std::string ("ConcertoGrand") : payload::pairName (words.first, words.second, index);
        programs[id] = makeProgram (id, name, mainCategory, subCategory, index);
    }
    return programs;
}
