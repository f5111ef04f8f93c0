/*
 * Plays the instrument's side of the SysEx talk about stored objects and edit buffers. A message
 * enters through answer(), which sends object messages to answerObjectMessage() and the rest to
 * the dump functions; the return value holds the replies, and an empty one is silence. Stored
 * objects live in banks built on first use, while the edit buffers for programs, the setup, the
 * arpeggiators and the master sections are kept apart. Reading an object takes an open and then
 * reads; writing one takes a prepare, data chunks in order and a save. Tests can plan refusals and
 * damaged chunks beforehand.
 */
#include "SimulatorObjects.h"
#include "ArpBlock.h"

#include "Factory_Banks_ZQ8.h"
#include "FxChainLayout.h"
#include "ObjTypeId.h"
#include "ProgramLayout.h"
#include "ZoneLayoutWalk.h"
#include "nrvclass.h"

namespace testsupport
{
    namespace
    {
        // Message types and object commands as the instrument knows them.
        constexpr int msgProgram = 2, msgMaster = 4, msgAlg = 5, msgSetup = 11, msgFXChain = 13, msgObjectIo = 0x5A;
        constexpr int ioRead = 0, ioData = 1, ioDack = 2, ioNack = 3, ioInfo = 5, ioPrepare = 6, ioOpen = 0x20, ioSave = 0x21;
        constexpr int nackBadChecksum = 2, nackBadTypeOrId = 3, nackNotFound = 4, nackNotPrepared = 6, nackSizeOrOffset = 7,
                      nackNoMemory = 8, nackMismatchedTypeId = 10;
        // In a dump message, slot 32 means the stored object and the slots below 16 a channel's
        // edit buffer.
        constexpr int storedSlot = 32, largestChunk = 2048, largestObject = 1 << 20;
        // The common dump starts within the 20 name bytes, at payload byte 8, and covers bytes 8
        // to 157.
        constexpr int nameLength = 20, commonDumpStart = 8, commonDumpLength = 150, algDumpBytes = 24;

        using Bytes = SimulatorObjects::Bytes;

        /** A factory image and the ids its bank indexes. */
        struct FactoryBank
        {
            int type;
            const char* const* data;
            const int* size;
            int lastId;
        };

        // The table keeps the addresses of the data and size variables; they are read when bank()
        // first builds a bank, so the table does not depend on the order of static initialisation.
        const FactoryBank factoryBanks[] = {
            { OBJ_SETUP, &Factory_Banks_ZQ8::zq8_setup_data_dat, &Factory_Banks_ZQ8::zq8_setup_data_datSize, 2304 },
            { OBJ_FXCHAIN, &Factory_Banks_ZQ8::zq8_fx_chain_data_dat, &Factory_Banks_ZQ8::zq8_fx_chain_data_datSize, 6912 },
            { OBJ_KEYMAP, &Factory_Banks_ZQ8::zq8_keyMap_data_dat, &Factory_Banks_ZQ8::zq8_keyMap_data_datSize, 5120 },
            { OBJ_INTONATION, &Factory_Banks_ZQ8::zq8_pat_int_data_dat, &Factory_Banks_ZQ8::zq8_pat_int_data_datSize, 2560 },
            { OBJ_SHIFTPATTERN, &Factory_Banks_ZQ8::zq8_pat_shift_data_dat, &Factory_Banks_ZQ8::zq8_pat_shift_data_datSize, 2560 },
            { OBJ_VELPATTERN, &Factory_Banks_ZQ8::zq8_pat_vel_data_dat, &Factory_Banks_ZQ8::zq8_pat_vel_data_datSize, 2560 },
            { OBJ_ARP, &Factory_Banks_ZQ8::zq8_arp_data_dat, &Factory_Banks_ZQ8::zq8_arp_data_datSize, 2560 },
            { OBJ_SONG, &Factory_Banks_ZQ8::zq8_song_data_dat, &Factory_Banks_ZQ8::zq8_song_data_datSize, 2560 },
            { OBJ_ALG, &Factory_Banks_ZQ8::zq8_alg_data_dat, &Factory_Banks_ZQ8::zq8_alg_data_datSize, 148 },
        };

        // A place past the end reads as 0, so the fields of a short message can be decoded before
        // its length is checked.
        int byteAt (const Bytes& m, size_t i) { return i < m.size() ? m[i] : 0; }
        // Reads a number sent in 7-bit bytes, lowest first, working back from the highest: the
        // bytes 5, 2 give 2 * 128 + 5 = 261.
        int lowFirst (const Bytes& m, size_t at, int count)
        {
            int n = 0;
            for (int i = count - 1; i >= 0; --i)
                n = n * 128 + (byteAt (m, at + (size_t) i) & 0x7F);
            return n;
        }
        // The reverse of lowFirst(): 12000 in two bytes becomes 96, 93. Higher bits are dropped,
        // so two bytes hold up to 16383 and three up to 2097151.
        void putLowFirst (Bytes& m, int n, int count)
        {
            for (int i = 0; i < count; ++i)
                m.push_back ((juce::uint8) ((n >> (7 * i)) & 0x7F));
        }

        // These five bytes put the message type at index 5, where handles() and answer() look for
        // it.
        Bytes header () { return { 0xF0, 0x07, 0x44, 0x03, 0x00 }; }

        // Starts an object message: command at index 6, a zero, type at 8 and id at 10, two bytes
        // each. What follows begins at index 12, the same places that answerObjectMessage() reads.
        Bytes objectMessage (int command, int type, int id)
        {
            auto m = header();
            m.insert (m.end(), { (juce::uint8) msgObjectIo, (juce::uint8) command, 0 });
            putLowFirst (m, type, 2);
            putLowFirst (m, id, 2);
            return m;
        }

        Bytes finished (Bytes m)
        {
            m.push_back (0xF7);
            return m;
        }

        Bytes refusal (int type, int id, int reason)
        {
            auto m = objectMessage (ioNack, type, id);
            m.push_back ((juce::uint8) reason);
            return finished (m);
        }

        // For a data chunk, offset and size repeat what was accepted; the answers to a prepare and
        // a save carry zeros.
        Bytes acknowledgement (int type, int id, int offset, int size)
        {
            auto m = objectMessage (ioDack, type, id);
            putLowFirst (m, offset, 3);
            putLowFirst (m, size, 3);
            return finished (m);
        }

        // Bytes inside a SysEx message must stay below 0x80, so object data has to be packed
        // before it is appended.
        void appendPacked (Bytes& m, const juce::MemoryBlock& data)
        {
            juce::MemoryBlock packed;
            nrvclass::packInto (static_cast<const juce::uint8*> (data.getData()), data.getSize(), packed);
            m.insert (m.end(), static_cast<const juce::uint8*> (packed.getData()),
                      static_cast<const juce::uint8*> (packed.getData()) + packed.getSize());
        }

        // Unpacks the bytes from 'from' up to but not including 'to'. A range that is empty or
        // runs past the message gives an empty block.
        juce::MemoryBlock unpack (const Bytes& m, size_t from, size_t to)
        {
            juce::MemoryBlock data;
            if (from < to && to <= m.size())
                nrvclass::unpackInto (m.data() + from, to - from, data);
            return data;
        }

        // Brings a block to an exact size: a short one is filled up with zeros and a long one is
        // cut. It works on its own copy.
        juce::MemoryBlock padded (juce::MemoryBlock block, int size)
        {
            block.setSize ((size_t) size, true);
            return block;
        }

        // Finds a zone by walking the whole setup, whose bytes 23 and 24 tell the old layout from
        // the new. The positions hold for the bytes passed in, so they must be found again after
        // an edit that changes a length. Callers take a length of 0 or less as no such zone.
        ZonePositions zoneOf (const juce::MemoryBlock& setup, int zone)
        {
            const std::vector<std::uint8_t> bytes (static_cast<const juce::uint8*> (setup.getData()),
                                                   static_cast<const juce::uint8*> (setup.getData()) + setup.getSize());
            const ByteVectorReader reader{ bytes };
            const auto newLayout = SetupLayout::isNewLayout (reader.u8 (23), reader.u8 (24));
            const auto table =
                ZoneLayoutWalk<ByteVectorReader> (reader, newLayout).walkSetup (reader.u8 (SetupLayout::zoneCountOffset (newLayout)));
            return zoneTableEntry (table, zone);
        }

        /** Where a setup run's parameter lands in a controller item (section 2) or a switch or
            key-trigger item (section 3): the byte after the item's first, in the old and the new
            layout, and the width in each. */
        struct ItemField
        {
            int section, param, oldOffset, newOffset, oldWidth, newWidth;
        };

        // The new layout gives the ON and OFF values of a switch item two bytes each. OFF
        // therefore moves from 26 to 27, and the fields from the entry state on sit four bytes
        // later, matching full items of 157 bytes instead of 153.
        constexpr ItemField itemFields[] = {
            { 2, 14, 3, 3, 1, 1 },   // mode
            { 2, 0, 4, 4, 2, 2 },    // destination
            { 2, 1, 14, 14, 2, 2 },  // scale
            { 2, 2, 16, 16, 2, 2 },  // offset
            { 2, 7, 18, 18, 1, 1 },  // curve
            { 2, 5, 21, 21, 1, 1 },  // entry position
            { 2, 6, 23, 23, 1, 1 },  // exit value
            { 3, 17, 4, 4, 1, 1 },   // mode
            { 3, 6, 3, 3, 1, 1 },    // type
            { 3, 0, 5, 5, 2, 2 },    // destination
            { 3, 2, 25, 25, 1, 2 },  // ON value
            { 3, 3, 26, 27, 1, 2 },  // OFF value
            { 3, 4, 29, 33, 1, 1 },  // entry state
            { 3, 5, 31, 35, 1, 1 },  // exit state
            { 3, 20, 41, 45, 1, 1 }, // velocity
            { 3, 21, 42, 46, 1, 1 }, // keys 1 to 8
            { 3, 22, 43, 47, 1, 1 },
            { 3, 23, 44, 48, 1, 1 },
            { 3, 24, 45, 49, 1, 1 },
            { 3, 25, 46, 50, 1, 1 },
            { 3, 26, 47, 51, 1, 1 },
            { 3, 27, 48, 52, 1, 1 },
            { 3, 28, 49, 53, 1, 1 },
            { 3, 19, 50, 54, 1, 1 }, // trigger key
            { 3, 18, 51, 55, 1, 1 }, // do
        };

        /** Box b of an FX chain payload (empty when the chain has no such box). */
        juce::MemoryBlock boxOf (const EditDataClass& chain, int box)
        {
            // The boxes have no fixed place: the first marker byte in the search range with two
            // zero bytes before it is the base from which the count and the first box are found.
            int base = -1;
            for (int p = FxChainLayout::baseSearchFirst; p <= FxChainLayout::baseSearchLast && base < 0; ++p)
                if (chain.Get_IntU8 (p) == FxChainLayout::markerByte && chain.Get_IntU8 (p - 1) == 0 && chain.Get_IntU8 (p - 2) == 0)
                    base = p;
            if (base < 0 || box >= chain.Get_IntU16 (base + FxChainLayout::boxCountFromBase))
                return {};

            // Boxes follow one another with differing lengths, so box 2 is reached by stepping
            // over boxes 0 and 1, each a header and two bytes for every word it counts.
            auto p = base + FxChainLayout::firstBoxFromBase;
            for (int b = 0; b < box; ++b)
                p += FxBox::headerSize + 2 * chain.Get_IntU16 (p + FxBox::wordCount);
            return chain.GetChunk (p, FxBox::headerSize + 2 * chain.Get_IntU16 (p + FxBox::wordCount));
        }
    }

    /** An object the program is writing: announced by a prepare, filled by data chunks. */
    struct SimulatorObjects::Incoming
    {
        // The size is the one announced by the prepare; the length of data so far is the offset at
        // which the next chunk must start.
        int type, id, size;
        juce::MemoryBlock name, data;
    };

    SimulatorObjects::SimulatorObjects (DataMBHolderClass& programBank, std::array<EditDataClass, 16>& edits)
        : programs (programBank)
        , programEdits (edits)
    {
        // The master sections: the tempo 120.00 in the MIDI section, program 1 on every channel.
        for (int part = 0; part < 3; ++part)
        {
            // Each section gets its own pattern of 7-bit values, so that mixed-up sections show:
            // byte 10 is 50, 51 and 52 in the three.
            juce::MemoryBlock section (200, true);
            for (int i = 0; i < 200; ++i)
                section[(size_t) i] = (char) ((i * 5 + part) & 0x7F);
            master[(size_t) part].SetData (section);
        }
        // The tempo counts in hundredths, so 12000 is 120.00. It overwrites two bytes of the
        // pattern and must come after the fill.
        master[0].Set_Int16 (23, 12000);
        // Eight bytes for each of 16 channels make 128; the section must have its size before
        // setMasterProgram() writes into it.
        master[3].SetData (juce::MemoryBlock (128, true));
        for (int c = 0; c < 16; ++c)
            setMasterProgram (c, 1);

        // Every channel's program starts with a classic arpeggiator; the latch tells channels apart.
        for (int c = 0; c < 16; ++c)
        {
            ArpBlock arp;
            // The latch runs from 0 to 9 and starts over, so channel 12 has the same value as
            // channel 2.
            arp.latch = c % 10;
            arps[(size_t) c] = arp.bytes();
        }
    }

    // Defined here, where Incoming is complete, because the smart pointer to it needs the full
    // type to delete it.
    SimulatorObjects::~SimulatorObjects() = default;

    // Type and command sit at bytes 5 and 6, so fewer than seven bytes cannot be judged. Passing
    // this test does not promise a reply: type 12 is let through, but no part is known for it.
    bool SimulatorObjects::handles (const Bytes& m)
    {
        if (m.size() < 7)
            return false;
        const auto type = m[5];
        return type == msgObjectIo || type == msgProgram || type == msgMaster || type == msgAlg || (type >= 8 && type <= 14);
    }

    // Gives the bank for an object type, or null for a type without one. Programs come from the
    // bank handed to the constructor; the others are built from the factory data at first use and
    // then kept, so objects saved into them stay.
    DataMBHolderClass* SimulatorObjects::bank (int type)
    {
        if (type == OBJ_PROGRAM)
            return &programs;

        if (auto found = banks.find (type); found != banks.end())
            return found->second.get();

        for (const auto& spec : factoryBanks)
        {
            if (spec.type != type)
                continue;
            auto made = std::make_unique<DataMBHolderClass>();
            // The ids of the image run from 1 to lastId.
            made->Set_Data (type, juce::MemoryBlock (*spec.data, (size_t) *spec.size), 1, spec.lastId, true);
            // The map owns the bank through a smart pointer, so the address given out stays good
            // when further banks are added.
            return banks.emplace (type, std::move (made)).first->second.get();
        }
        return nullptr;
    }

    // Puts count objects after the factory ids, made from factory objects 1 to count; where the
    // bank has no object n, object 1 is copied instead. A type without a bank does nothing.
    void SimulatorObjects::fillUserBank (int type, int count)
    {
        auto* objects = bank (type);
        for (int n = 1; objects != nullptr && n <= count; ++n)
        {
            auto payload = objects->GetItem (objects->ItemExists (n) ? n : 1);
            const auto id = lastFactoryObjectId + n;
            // The blanks are needed because 20 bytes are copied from this string below, more than
            // a name such as "User 5" holds.
            const auto name = ("User " + juce::String (id)).paddedRight (' ', nameLength);
            if (payload.getSize() > (size_t) nameLength)
                payload.copyFrom (name.toRawUTF8(), 0, (size_t) nameLength);
            objects->SetItemX (id, payload);
        }
    }

    juce::MemoryBlock SimulatorObjects::storedObject (int type, int id)
    {
        auto* b = bank (type);
        return b != nullptr ? b->GetItem (id) : juce::MemoryBlock();
    }

    // The first use loads factory setup 1; the flag then keeps later calls from overwriting the
    // edits. Code in this class should reach the buffer through here, or it may find it empty.
    EditDataClass& SimulatorObjects::setupBuffer()
    {
        if (! setupLoaded)
            setupEditBuffer.SetData (bank (OBJ_SETUP)->GetItem (1));
        setupLoaded = true;
        return setupEditBuffer;
    }

    ZonePositions SimulatorObjects::setupZone (int zone) { return zoneOf (setupBuffer().GetData(), zone); }

    juce::MemoryBlock SimulatorObjects::setupEdit() { return setupBuffer().GetData(); }

    // Setting the flag matters: without it the next setupBuffer() would replace this payload with
    // factory setup 1.
    void SimulatorObjects::loadSetupEdit (const juce::MemoryBlock& payload)
    {
        setupEditBuffer.SetData (payload);
        setupLoaded = true;
    }

    // Applies one parameter change to a controller or switch item of the setup buffer. The table
    // gives the field's place, the walk over the items gives the item's start, and the value is
    // written in place. Unknown parameters, zones and items are ignored.
    void SimulatorObjects::takeSetupItemRun (int zone, int section, int index, int param, int value)
    {
        const ItemField* field = nullptr;
        for (const auto& f : itemFields)
            if (f.section == section && f.param == param)
                field = &f;

        auto& buffer = setupBuffer();
        const auto at = zoneOf (buffer.GetData(), zone);

        if (field == nullptr || at.length <= 0)
            return;

        // Items follow one another: an empty item (mode -1) is 3 bytes for a controller and 4 for
        // a switch, a full one 53, respectively 153 or 157 bytes.
        const bool controller = section == 2;
        const bool newLayout = SetupLayout::isNewLayout (buffer.Get_IntU8 (23), buffer.Get_IntU8 (24));
        // The mode decides how long an item is, so it is what the walk below has to read from each
        // one.
        const int modeOffset = controller ? 3 : 4;
        const int emptySize = controller ? 3 : 4;
        const int fullSize = controller ? 53 : (newLayout ? 157 : 153);
        const int count = controller ? at.controlCount : at.switchCount;
        auto item = controller ? at.controlsHeader + 8 : at.switchItemStart; // places in the whole setup

        if (index < 0 || index >= count)
            return;

        // For controllers, a full item followed by an empty one puts item 2 at 53 + 3 = 56 bytes
        // after the first.
        for (int i = 0; i < index; ++i)
            item += buffer.Get_Int8 (item + modeOffset) == -1 ? emptySize : fullSize;

        // Filling an empty item or emptying a full one would change its length and move all that
        // follows. This function writes in place, so it leaves both cases alone.
        const bool modeField = field->oldOffset == modeOffset;
        if (buffer.Get_Int8 (item + modeOffset) == -1 || (modeField && value == -1))
            return;

        // Place and width must come from the same layout: the ON value is one byte at 25 in the
        // old and two bytes at 25 in the new.
        const auto position = item + (newLayout ? field->newOffset : field->oldOffset);
        if ((newLayout ? field->newWidth : field->oldWidth) == 2)
            buffer.Set_Int16 (position, value);
        else
            buffer.Set_Int8 (position, value);
    }
    juce::MemoryBlock SimulatorObjects::masterSection (int part) const
    {
        return juce::isPositiveAndBelow (part, 4) ? master[(size_t) part].GetData() : juce::MemoryBlock();
    }
    juce::MemoryBlock SimulatorObjects::programArp (int channel) const
    {
        return juce::isPositiveAndBelow (channel, 16) ? arps[(size_t) channel] : juce::MemoryBlock();
    }

    void SimulatorObjects::setProgramArp (int channel, const juce::MemoryBlock& block)
    {
        if (juce::isPositiveAndBelow (channel, 16))
            arps[(size_t) channel] = block;
    }

    // The channel is tested first, so a bad one never reaches the array. The block of a program
    // has its edit position at byte 4, the same four bytes that setupZoneArp() steps back in a
    // setup.
    bool SimulatorObjects::takeProgramArpRun (int channel, int param, int index, int value)
    {
        return juce::isPositiveAndBelow (channel, 16) && ArpBlock::applyEdit (arps[(size_t) channel], 4, param, index, value, true);
    }

    // The edit is made on a copy of the setup and put back once it has succeeded, so a refused
    // edit leaves the buffer as it was.
    bool SimulatorObjects::takeSetupArpRun (int zone, int param, int index, int value)
    {
        auto image = setupBuffer().GetData();
        const auto at = zoneOf (image, zone);
        if (at.length <= 0 || at.arpPosition <= 0 || ! ArpBlock::applyEdit (image, at.arpPosition, param, index, value, false))
            return false;
        setupBuffer().SetData (image);
        return true;
    }

    juce::MemoryBlock SimulatorObjects::setupZoneArp (int zone)
    {
        const auto image = setupBuffer().GetData();
        const auto at = zoneOf (image, zone);
        // The copy starts four bytes before the position, so a smaller position would begin ahead
        // of the setup.
        if (at.length <= 0 || at.arpPosition < 4)
            return {};
        // The chunk ends five bytes past the riff position: with the arpeggiator at 100 and the
        // riff at 140 it takes 49 bytes, from 96 to 144.
        return setupBuffer().GetChunk (at.arpPosition - 4, at.riffPosition - at.arpPosition + 9);
    }

    // Each channel has eight bytes with the program number at the third, so channel 3 is written
    // at byte 26. The channel must be 0 to 15, as it is not checked here.
    void SimulatorObjects::setMasterProgram (int channel, int program) { master[3].Set_Int16 (8 * channel + 2, program); }

    // Opens and prepares use up these refusals; reads, data chunks and saves do not. A reason of 0
    // would count as no refusal.
    void SimulatorObjects::refuseNext (int reason, int count)
    {
        refusalReason = reason;
        refusalsLeft = count;
    }

    // Three ways to spoil a transfer: a bit changed in chunks sent by reads, a wrong size
    // announced in the next one sent, and a bit changed in the next chunk received. The last two
    // happen once for each call.
    void SimulatorObjects::corruptNextChunk (int count) { corruptChunks = count; }
    void SimulatorObjects::oversizeNextChunk() { oversizeChunk = true; }
    void SimulatorObjects::damageNextHeardChunk() { damageHeardChunk = true; }

    std::vector<Bytes> SimulatorObjects::answer (const Bytes& m)
    {
        // The length test within handles() comes first, so back() is not called on an empty
        // message.
        if (! handles (m) || m.back() != 0xF7)
            return {};

        if (m[5] == msgObjectIo)
            return answerObjectMessage (m);

        // Dump messages carry the id high byte first, unlike object messages: here 2, 5 means 261.
        const int type = m[5], id = byteAt (m, 6) * 128 + byteAt (m, 7), slot = byteAt (m, 8);
        const auto part = byteAt (m, 9), index = byteAt (m, 10), flag = byteAt (m, 11);
        // A request is the twelve bytes up to the flag and the closing 0xF7, with the flag 0.
        // Other messages are taken as data or as a store command.
        if (m.size() == 13 && flag == 0)
            return answerDumpRequest (type, id, slot, part, index);
        return takeDump (m, type, slot, part, index, flag);
    }

    //==============================================================================================
    // Dumps

    juce::MemoryBlock SimulatorObjects::programPayload (int id, int slot)
    {
        // The id counts for stored programs alone; a channel's edit buffer is chosen by the slot.
        if (slot == storedSlot)
            return programs.GetItem (id);
        return juce::isPositiveAndBelow (slot, 16) ? programEdits[(size_t) slot].GetData() : juce::MemoryBlock();
    }

    // Ids below 1 stand for the edit buffer, which is why partOf() passes 0 for the slots other
    // than 32.
    juce::MemoryBlock SimulatorObjects::setupPayload (int id) { return id >= 1 ? bank (OBJ_SETUP)->GetItem (id) : setupBuffer().GetData(); }

    juce::MemoryBlock SimulatorObjects::partOf (int type, int id, int slot, int part, int index, bool& known)
    {
        // A return inside the switch leaves this true, even for an empty block; a break leads to
        // the end, where it becomes false. That is how a part with no data differs from one that
        // does not exist.
        known = true;
        switch (type)
        {
            case msgProgram:
            {
                EditDataClass payload;
                payload.SetData (programPayload (id, slot));
                // A missing program or a slot that is neither a channel nor 32 ends here, and the
                // request goes unanswered.
                if (payload.GetSize() == 0)
                    break;
                const ProgramLayout layout (payload);
                switch (part)
                {
                    case 0: return padded (payload.GetChunk (commonDumpStart, commonDumpLength), commonDumpLength);
                    case 1:
                        return padded (payload.GetChunk (ProgramLayout::layerOffset (index), ProgramLayout::layerSize),
                                       ProgramLayout::layerSize);
                    case 2:
                        return padded (payload.GetChunk (ProgramLayout::organStart, ProgramLayout::organLength),
                                       ProgramLayout::organLength);
                    case 3: return payload.GetChunk (0, nameLength);
                    case 4: return payload.GetChunk (layout.infoOffset(), layout.infoLength());
                    case 5: return payload.GetChunk (layout.vpOffset(), layout.vpLength());
                    // Arpeggiator blocks are kept by channel, outside the program payload, so a
                    // stored program answers with 48 zero bytes.
                    case 6: return slot < 16 ? arps[(size_t) slot] : juce::MemoryBlock (48, true);
                    default: break;
                }
                break;
            }
            case msgMaster:
                if (juce::isPositiveAndBelow (part, 4))
                    return master[(size_t) part].GetData();
                break;
            case msgSetup:
            {
                EditDataClass payload;
                payload.SetData (setupPayload (slot == storedSlot ? id : 0));
                const auto newLayout = SetupLayout::isNewLayout (payload.Get_IntU8 (23), payload.Get_IntU8 (24));
                switch (part)
                {
                    case 0: return padded (payload.GetChunk (SetupLayout::baseStart, SetupLayout::baseSizeNew), SetupLayout::baseSizeNew);
                    case 1: return payload.GetChunk (SetupLayout::fxStart (newLayout), SetupLayout::fxSize (newLayout));
                    case 2:
                    {
                        const auto zone = zoneOf (payload.GetData(), index);
                        if (zone.length > 0)
                            return payload.GetChunk (zone.start, zone.length);
                        break;
                    }
                    case 3: return payload.GetChunk (0, nameLength);
                    default: break;
                }
                break;
            }
            // Since the block is padded, a part other than 0 is answered with 24 zero bytes and
            // not with silence.
            case msgAlg: return padded (part == 0 ? bank (OBJ_ALG)->GetItemNoName (id) : juce::MemoryBlock(), algDumpBytes);
            case msgFXChain:
            {
                EditDataClass chain;
                // There is no edit buffer for chains: a slot other than 32 gets stored chain 1.
                chain.SetData (bank (OBJ_FXCHAIN)->GetItem (slot == storedSlot ? id : 1));
                if (part == 0)
                    return chain.GetChunk (nameLength, chain.GetSize() - nameLength); // the name goes unpacked before it
                // Part 16 is box 0 and part 32 box 16; a box the chain lacks counts as unknown.
                if (part >= 16 && part <= 32)
                    if (auto box = boxOf (chain, part - 16); ! box.isEmpty())
                        return box;
                break;
            }
            default:
            {
                // Songs, patterns, FX presets and intonation tables: stored objects only.
                static const std::map<int, int> storedTypes{
                    { 8, OBJ_SONG }, { 9, OBJ_SHIFTPATTERN }, { 10, OBJ_VELPATTERN }, { 14, OBJ_INTONATION }
                };
                if (const auto t = storedTypes.find (type); t != storedTypes.end() && slot == storedSlot)
                    if (auto* b = bank (t->second); b != nullptr && b->ItemExists (id))
                        return b->GetItemNoName (id);
                break;
            }
        }
        known = false;
        return {};
    }

    std::vector<Bytes> SimulatorObjects::answerDumpRequest (int type, int id, int slot, int part, int index)
    {
        bool known = false;
        const auto data = partOf (type, id, slot, part, index, known);
        if (! known)
            return {};

        auto m = header();
        // The reply repeats the fields of the request, with flag 1 in place of 0. With the header
        // this makes twelve bytes, so what follows starts at index 12, where takeDump() looks for
        // data.
        m.insert (m.end(), { (juce::uint8) type, (juce::uint8) (id / 128), (juce::uint8) (id % 128), (juce::uint8) slot, (juce::uint8) part,
                             (juce::uint8) index, 1 });

        // A setup base and a whole FX chain carry their 20 name bytes unpacked before the data.
        if ((type == msgSetup || type == msgFXChain) && part == 0)
        {
            EditDataClass payload;
            payload.SetData (type == msgSetup ? setupPayload (slot == storedSlot ? id : 0)
                                              : bank (OBJ_FXCHAIN)->GetItem (slot == storedSlot ? id : 1));
            // The name is sent as plain characters, so each is cut to seven bits to stay legal
            // inside the SysEx message.
            for (int i = 0; i < nameLength; ++i)
                m.push_back ((juce::uint8) (payload.Get_IntU8 (i) & 0x7F));
        }

        appendPacked (m, data);
        return { finished (m) };
    }

    // Takes a dump or a store command from the program. Neither gets a reply, so the returned list
    // is empty on every path; the effect shows in the buffers and banks.
    std::vector<Bytes> SimulatorObjects::takeDump (const Bytes& m, int type, int slot, int part, int index, int flag)
    {
        if (flag == 0x11 && m.size() == 31)
        {
            // Store the edit buffer under the id, with the 16 name bytes and four blanks.
            const auto id = byteAt (m, 6) * 128 + byteAt (m, 7);
            // Sixteen characters and four blanks fill the 20 name bytes that start a stored
            // payload.
            juce::MemoryBlock name (m.data() + 12, 16);
            name.append ("    ", 4);
            auto payload = type == msgProgram ? programPayload (0, slot) : type == msgSetup ? setupBuffer().GetData() : juce::MemoryBlock();
            auto* target = bank (type == msgProgram ? OBJ_PROGRAM : OBJ_SETUP);
            // For types other than program and setup the payload is empty, so this test also keeps
            // them from being stored in the setup bank.
            if (payload.getSize() > (size_t) nameLength && target != nullptr)
            {
                payload.copyFrom (name.getData(), 0, (size_t) nameLength);
                target->SetItemX (id, payload);
            }
            return {};
        }

        // Data dumps reach edit buffers alone; stored objects change through the store command
        // above or an object save.
        if ((flag != 1 && flag != 3) || slot == storedSlot)
            return {};

        // The data starts after the twelve leading bytes, or after 32 when a setup base puts its
        // 20 name bytes first. The closing 0xF7 is left out.
        const auto data = unpack (m, type == msgSetup && part == 0 ? 32 : 12, m.size() - 1);
        if (type == msgProgram && juce::isPositiveAndBelow (slot, 16))
        {
            auto& buffer = programEdits[(size_t) slot];
            // The layout is worked out from the buffer as it is before this dump, because the
            // replaced section is located by its old place and length.
            const ProgramLayout layout (buffer);
            auto copy = data;
            switch (part)
            {
                case 0:
                    buffer.SetChunk (ProgramLayout::commonStart, padded (data, ProgramLayout::commonLength));
                    // When the data runs on for 20 bytes past the common part, those are the name,
                    // which belongs at the start of the payload.
                    if (data.getSize() >= (size_t) ProgramLayout::commonLength + nameLength)
                        buffer.SetChunk (0, juce::MemoryBlock (static_cast<const char*> (data.getData()) + ProgramLayout::commonLength,
                                                               (size_t) nameLength));
                    break;
                case 1: buffer.SetChunk (ProgramLayout::layerOffset (index), data); break;
                case 2: buffer.SetChunk (ProgramLayout::organStart, data); break;
                // Unlike the parts above, this section may arrive with another length than the old
                // one, so it is replaced as a whole and not overwritten in place.
                case 4: buffer.replaceSection (copy, layout.infoOffset(), layout.infoLength()); break;
                case 5: buffer.replaceSection (copy, layout.vpOffset(), layout.vpLength()); break;
                case 6: arps[(size_t) slot] = data; break;
                default: break;
            }
        }
        else if (type == msgSetup && part == 2)
        {
            // The new zone may be longer or shorter than the old, which moves the zones behind it;
            // the place is therefore looked up afresh for each dump.
            const auto zone = zoneOf (setupBuffer().GetData(), index);
            auto copy = data;
            if (zone.length > 0)
                setupBuffer().replaceSection (copy, zone.start, zone.length);
        }
        return {};
    }

    //==============================================================================================
    // Object input and output

    std::vector<Bytes> SimulatorObjects::answerObjectMessage (const Bytes& m)
    {
        const auto command = byteAt (m, 6);
        const auto type = lowFirst (m, 8, 2), id = lowFirst (m, 10, 2);
        // Null for a type without a bank. Open, read and prepare refuse that, and data and save
        // depend on a prepare that was accepted.
        auto* objects = bank (type);

        // Uses up one planned refusal and gives its reason, or 0 when none is left.
        const auto refuseNow = [this] { return refusalsLeft > 0 ? (--refusalsLeft, refusalReason) : 0; };

        switch (command)
        {
            case ioOpen:
            {
                // Planned refusals come before the checks on the object, so a test gets its reason
                // whether or not the object exists.
                if (const auto reason = refuseNow())
                    return { refusal (type, id, reason) };
                if (objects == nullptr)
                    return { refusal (type, id, nackBadTypeOrId) };
                if (! objects->ItemExists (id))
                    return { refusal (type, id, nackNotFound) };

                // One object is open at a time: opening another replaces it, and reads of the
                // first are then refused.
                openType = type;
                openId = id;
                auto info = objectMessage (ioInfo, type, id);
                // The size leaves out the name, which follows in this same message; read offsets
                // count from the first byte after the name.
                putLowFirst (info, (int) objects->GetItemNoName (id).getSize(), 3);
                info.push_back (0);
                const auto name = objects->GetChunk (id, 0, nameLength);
                for (int i = 0; i < nameLength; ++i)
                    info.push_back ((juce::uint8) (i < (int) name.getSize() ? name[(size_t) i] & 0x7F : ' '));
                return { finished (info) };
            }

            case ioRead:
            {
                const auto offset = lowFirst (m, 12, 3), size = lowFirst (m, 15, 3);
                if (objects == nullptr || type != openType || id != openId)
                    return { refusal (type, id, nackMismatchedTypeId) };
                const auto data = objects->GetItemNoName (id);
                // An object of 5000 bytes can be read as 2048, 2048 and 904; one byte more in the
                // last chunk would pass the end and be refused.
                if (size < 1 || size > largestChunk || offset + size > (int) data.getSize())
                    return { refusal (type, id, nackSizeOrOffset) };

                auto chunk = objectMessage (ioData, type, id);
                putLowFirst (chunk, offset, 3);
                // The spoiled chunk announces five bytes more than it carries, while its sum still
                // fits the data.
                putLowFirst (chunk, oversizeChunk ? size + 5 : size, 3);
                oversizeChunk = false;
                const auto packedStart = chunk.size();
                appendPacked (chunk, juce::MemoryBlock (static_cast<const char*> (data.getData()) + offset, (size_t) size));
                // The sum runs over the packed bytes as sent and keeps 14 bits, which is what the
                // two bytes at the end can hold.
                int sum = 0;
                for (auto i = packedStart; i < chunk.size(); ++i)
                    sum = (sum + chunk[i]) & 0x3FFF;
                // The bit is changed after the sum was taken, so the sum sent no longer fits the
                // data.
                if (corruptChunks > 0)
                {
                    chunk[packedStart + 3] ^= 0x01;
                    --corruptChunks;
                }
                putLowFirst (chunk, sum, 2);
                return { finished (chunk) };
            }

            case ioPrepare:
            {
                const auto size = lowFirst (m, 12, 3);
                if (const auto reason = refuseNow())
                    return { refusal (type, id, reason) };
                // An id must lie from 1 to one below the bank's count. The object need not exist
                // yet.
                if (objects == nullptr || id < 1 || id >= objects->getCount())
                    return { refusal (type, id, nackBadTypeOrId) };
                if (size > largestObject || m.size() != 34)
                    return { refusal (type, id, nackNoMemory) };

                // A new prepare drops an unfinished object together with the data gathered for it.
                incoming = std::make_unique<Incoming>();
                *incoming = { type, id, size, juce::MemoryBlock (m.data() + 15, 16), {} };
                incoming->name.append ("    ", 4);
                return { acknowledgement (type, id, 0, 0) };
            }

            case ioData:
            {
                if (incoming == nullptr)
                    return { refusal (type, id, nackNotPrepared) };
                if (type != incoming->type || id != incoming->id)
                    return { refusal (type, id, nackMismatchedTypeId) };

                const auto offset = lowFirst (m, 12, 3), size = lowFirst (m, 15, 3);
                // Chunks must follow without gap or repeat: after 2048 bytes the next offset has
                // to be 2048. The shortest message, 21 bytes, is 18 up to the data, two for the
                // sum and the end byte, which keeps packedEnd below from falling under 18.
                if (m.size() < 21 || offset != (int) incoming->data.getSize() || offset + size > incoming->size)
                    return { refusal (type, id, nackSizeOrOffset) };

                auto heard = m;
                // The damage is done to a copy before the sum is checked, so the chunk is refused
                // below as one spoiled on its way would be.
                if (damageHeardChunk && heard.size() > 22)
                    heard[20] ^= 0x01;
                damageHeardChunk = false;

                const auto packedEnd = heard.size() - 3;
                int sum = 0;
                for (auto i = (size_t) 18; i < packedEnd; ++i)
                    sum = (sum + heard[i]) & 0x3FFF;
                const auto data = unpack (heard, 18, packedEnd);
                // Nothing has been added to the object yet, so after this refusal the program can
                // send the same chunk again at the same offset.
                if (sum != lowFirst (heard, packedEnd, 2) || (int) data.getSize() != size)
                    return { refusal (type, id, nackBadChecksum) };

                incoming->data.append (data.getData(), data.getSize());
                ++chunksTaken;
                return { acknowledgement (type, id, offset, size) };
            }

            case ioSave:
            {
                // A save needs the whole object: one byte short of the announced size and it is
                // refused, with the gathered data kept.
                if (incoming == nullptr || type != incoming->type || id != incoming->id || (int) incoming->data.getSize() != incoming->size)
                    return { refusal (type, id, nackNotPrepared) };

                auto payload = incoming->name;
                payload.append (incoming->data.getData(), incoming->data.getSize());
                const auto stored = objects->SetItemX (id, payload);
                // The incoming object is dropped even when storing failed, so another try has to
                // begin with a new prepare.
                incoming.reset();
                if (! stored)
                    return { refusal (type, id, nackNoMemory) };
                ++savedObjects;
                return { acknowledgement (type, id, 0, 0) };
            }

            default: return {};
        }
    }
}
