#pragma once

#include "DataMBHolderClass.h"
#include "EditDataClass.h"

#include "ZoneLayoutWalk.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace testsupport
{
    /** The instrument simulator's objects and how it answers for them: dump requests with dumps of
        its edit buffers and stored objects, dumps and store messages into its edit buffers and banks,
        and the object input and output protocol in both directions (open, info, read, data with
        checksums, prepare, save, acknowledgements and refusals).

        Its banks are made from the factory images when first used; the program bank and the program
        edit buffers are the simulator's own (they also take parameter runs). Not thread-safe: the
        simulator calls it under its lock.
    */
    class SimulatorObjects
    {
    public:
        using Bytes = std::vector<juce::uint8>;

        SimulatorObjects (DataMBHolderClass& programBank, std::array<EditDataClass, 16>& programEdits);
        ~SimulatorObjects();

        /** True for the messages answered here: dump requests, dumps and store messages of the
            object message types, and object input and output messages. */
        static bool handles (const Bytes& message);
        /** The answers to one whole message, in order (F0 to F7 each). */
        std::vector<Bytes> answer (const Bytes& message);

        /** The next count opens or prepares are refused with the reason. */
        void refuseNext (int reason, int count = 1);
        /** The next count data chunks sent carry a changed byte (their checksum no longer fits). */
        void corruptNextChunk (int count = 1);
        /** The next data chunk sent says a size larger than the bytes it carries. */
        void oversizeNextChunk ();
        /** The next data chunk heard is damaged on its way in (so its checksum no longer fits). */
        void damageNextHeardChunk ();

        /** Fills the user range of a bank (ids 1025 on) with count objects: copies of the factory
            objects 1 to count (object 1 where the factory bank has none), named "User " and the id. */
        void fillUserBank (int type, int count);
        /** The bank of an object type (made from its factory image on first use), or nullptr. */
        DataMBHolderClass* bank (int type);
        /** A stored object's payload, name included (empty when the bank holds none). */
        juce::MemoryBlock storedObject (int type, int id);
        /** The setup edit buffer's payload. */
        juce::MemoryBlock setupEdit ();
        /** Replaces the setup edit buffer's payload. */
        void loadSetupEdit (const juce::MemoryBlock& payload);
        /** Takes a setup parameter run of a zone's controller items (section 2) or switch and
            key-trigger items (section 3) into item index of that zone of the setup edit buffer.
            Only full items hold fields; a run that would empty an item (mode -1) or names a
            parameter without a field is not taken. */
        void takeSetupItemRun (int zone, int section, int index, int param, int value);
        /** Takes a setup parameter run into the setup edit buffer: the zone-common fields of a zone
            (domain 5, sections 0 and 1), the setup tempo of zone 0 (domain 5, section 5: tempo
            in beats per minute, 0 for an external clock, and its fraction) and the FX section
            (domain 6); a master run (domain 4) sets a master parameter. Runs naming a field the
            simulator does not know, or a zone the setup lacks, are not taken. */
        void takeSetupRun (int domain, int zone, int section, int index, int param, int value);
        /** The value the last master run (domain 4) gave a parameter, or -1 when none did. */
        int masterParameter (int section, int index, int param) const;
        /** A master section (0 MIDI, 1 FX, 2 edit, 3 VOLP). */
        juce::MemoryBlock masterSection (int part) const;
        /** The program the master VOLP section names for a channel. */
        void setMasterProgram (int channel, int program);
        /** The arpeggiator block of a channel's program edit buffer. */
        juce::MemoryBlock programArp (int channel) const;
        /** Replaces the arpeggiator block of a channel's program edit buffer. */
        void setProgramArp (int channel, const juce::MemoryBlock& block);
        /** Takes an arpeggiator edit into a channel's program (a new step count moves its step
            lists); false when not taken. */
        bool takeProgramArpRun (int channel, int param, int index, int value);
        /** Takes an arpeggiator edit into a zone of the setup edit buffer (its step count stays);
            false when not taken. */
        bool takeSetupArpRun (int zone, int param, int index, int value);
        /** The arpeggiator block of a zone of the setup edit buffer, as the editor cuts it: from four
            bytes before the arpeggiator's first field on (empty without such a zone). */
        juce::MemoryBlock setupZoneArp (int zone);

        /** Objects stored by a save, and data chunks taken, so far. */
        int savedObjects = 0, chunksTaken = 0;

    private:
        struct Incoming;

        std::vector<Bytes> answerDumpRequest (int type, int id, int slot, int part, int index);
        std::vector<Bytes> takeDump (const Bytes& m, int type, int slot, int part, int index, int flag);
        std::vector<Bytes> answerObjectMessage (const Bytes& m);

        /** The bytes a dump of that part carries (empty when there is no such part). */
        juce::MemoryBlock partOf (int type, int id, int slot, int part, int index, bool& known);
        juce::MemoryBlock programPayload (int id, int slot);
        juce::MemoryBlock setupPayload (int id);
        /** The setup edit buffer, setup 1 until something else is written into it. */
        EditDataClass& setupBuffer ();
        /** Where a zone of the setup edit buffer lies (all 0 for a zone the setup lacks). */
        ZonePositions setupZone (int zone);

        DataMBHolderClass& programs;
        std::array<EditDataClass, 16>& programEdits;
        std::map<int, std::unique_ptr<DataMBHolderClass>> banks;
        EditDataClass setupEditBuffer;
        bool setupLoaded = false;
        std::array<EditDataClass, 4> master;
        std::map<std::array<int, 3>, int> masterParameters;  // by section, index, parameter
        std::array<juce::MemoryBlock, 16> arps;

        // The object open for reading, and the one being written.
        int openType = -1, openId = -1;
        std::unique_ptr<Incoming> incoming;

        int refusalReason = 0, refusalsLeft = 0;
        int corruptChunks = 0;
        bool oversizeChunk = false, damageHeardChunk = false;
    };
}
