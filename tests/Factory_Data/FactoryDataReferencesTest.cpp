// The built-in data as a new user meets it: on a fresh machine the engine loads the factory banks,
// every object that names another object names one the program holds, and every entry a page shows
// for a factory object has a name.
#include "../MIDI_Engine/EngineTestSupport.h"
#include "ObjMultiClass.h"
#include "ObjProgramEditClass.h"
#include "ParamTable.h"

#include <functional>

namespace
{
    using ReferenceReader = std::function<std::vector<int> (const juce::MemoryBlock& payload)>;

    /** One kind of cross-reference: which objects hold it, which bank it names, the highest id the
        page control that shows it takes, and how to read it. */
    struct FactoryReference
    {
        const char* what;
        int fromType;
        int toType;
        int highest;
        ReferenceReader read;
    };

    ReferenceReader programReferences (std::function<std::vector<int> (const ObjProgramEditClass&)> read)
    {
        return [read] (const juce::MemoryBlock& payload)
        {
            ObjProgramEditClass program;
            program.SetProgram (payload);
            return read (program);
        };
    }

    ReferenceReader setupReferences (std::function<std::vector<int> (const ObjMultiClass&)> read)
    {
        return [read] (const juce::MemoryBlock& payload)
        {
            ObjMultiClass setup;
            setup.Set_Data (payload);
            return read (setup);
        };
    }

    /** One value read from every zone of a setup. */
    ReferenceReader zoneReferences (int (subObjZone::*field)() const)
    {
        return setupReferences (
            [field] (const ObjMultiClass& setup)
            {
                std::vector<int> ids;
                for (int zone = 0; zone < juce::jmin (16, setup.read_ZONE_COUNT()); ++zone)
                    if (const auto* z = setup.getZone (zone))
                        ids.push_back ((z->*field)());
                return ids;
            });
    }

    /** A byte of an arpeggiator preset's block (the block follows the 20-byte name). */
    ReferenceReader arpeggiatorByte (int blockOffset)
    {
        return [blockOffset] (const juce::MemoryBlock& payload)
        {
            const auto at = (size_t)(20 + blockOffset);
            return std::vector<int>{at < payload.getSize() ? (int)(juce::uint8)payload[at] : 0};
        };
    }

    const std::vector<FactoryReference>& factoryReferences()
    {
        static const std::vector<FactoryReference> references{
            {"program Insert chain", OBJ_PROGRAM, OBJ_FXCHAIN, 2048,
             programReferences ([] (const ObjProgramEditClass& p) { return std::vector<int>{p.Common_Insert_FXC()}; })},
            {"program AUX 1 chain", OBJ_PROGRAM, OBJ_FXCHAIN, 2048,
             programReferences ([] (const ObjProgramEditClass& p) { return std::vector<int>{p.Common_Aux_1_FXC()}; })},
            {"program AUX 2 chain", OBJ_PROGRAM, OBJ_FXCHAIN, 2048,
             programReferences ([] (const ObjProgramEditClass& p) { return std::vector<int>{p.Common_Aux_2_FXC()}; })},
            {"program song", OBJ_PROGRAM, OBJ_SONG, 2560,
             programReferences ([] (const ObjProgramEditClass& p) { return std::vector<int>{p.Common_Song()}; })},
            {"layer key maps", OBJ_PROGRAM, OBJ_KEYMAP, 5120,
             programReferences (
                 [] (const ObjProgramEditClass& p)
                 {
                     std::vector<int> ids;
                     for (int i = 0; i < juce::jmin (p.NumOfLayers(), p.LayerList.size()); ++i)
                     {
                         ids.push_back (p.LayerList[i]->Layer_KeyMap_1());
                         ids.push_back (p.LayerList[i]->Layer_KeyMap_2());
                     }
                     return ids;
                 })},
            {"zone program", OBJ_SETUP, OBJ_PROGRAM, 2048, zoneReferences (&subObjZone::read_ZONE_Common_Program)},
            {"zone arpeggiator velocity pattern", OBJ_SETUP, OBJ_VELPATTERN, 2560,
             zoneReferences (&subObjZone::read_ZONE_Arp_VelocityPattern)},
            {"zone arpeggiator shift pattern", OBJ_SETUP, OBJ_SHIFTPATTERN, 2560,
             zoneReferences (&subObjZone::read_ZONE_Arp_ShiftPattern)},
            {"zone riff song", OBJ_SETUP, OBJ_SONG, 2560, zoneReferences (&subObjZone::read_RIFF_Song)},
            {"setup FX override chains", OBJ_SETUP, OBJ_FXCHAIN, 8192,
             setupReferences (
                 [] (const ObjMultiClass& s) {
                     return std::vector<int>{s.getCommon().read_FX_Override_1_Chain(), s.getCommon().read_FX_Override_2_Chain()};
                 })},
            {"arpeggiator velocity pattern", OBJ_ARP, OBJ_VELPATTERN, 2560, arpeggiatorByte (11)},
            {"arpeggiator shift pattern", OBJ_ARP, OBJ_SHIFTPATTERN, 2560, arpeggiatorByte (45)},
        };
        return references;
    }

    class FactoryData : public EngineHomeTest
    {
    protected:
        /** The ids of the objects of a type's bank as the engine loaded it. */
        juce::Array<int> objectsOf (int type) { return engine->VQ5.getBank (type)->PopulateBanks (BLM_EXISTING, 0); }
    };
} // namespace

TEST_F (FactoryData, EveryReferenceNamesAnObjectTheProgramHoldsAndItsControlShows)
{
    for (const auto& reference : factoryReferences())
    {
        const auto& from = *engine->VQ5.getBank (reference.fromType);
        const auto& to = *engine->VQ5.getBank (reference.toType);
        int checked = 0, dangling = 0;
        for (const auto id : objectsOf (reference.fromType))
        {
            for (const auto target : reference.read (from.GetItem (id)))
            {
                if (target == 0)
                    continue; // 0 names no object: the pages show "NONE"
                ++checked;
                if ((!to.ItemExists (target) || target > reference.highest) && ++dangling <= 3)
                    ADD_FAILURE() << reference.what << " of object " << id << " names " << target
                                  << (to.ItemExists (target) ? ", above what its control shows" : ", which is not there");
            }
        }
        EXPECT_EQ (dangling, 0) << reference.what << ": " << dangling << " of " << checked << " name nothing";
    }
}

TEST_F (FactoryData, EveryVirtualParameterAFactoryProgramShowsHasAName)
{
    // Each program as the program view and the INFO table see it on channel 1: its own info block
    // and the info blocks of its three FX chains name the virtual parameters.
    constexpr int channel = 0;
    struct ControllerList
    {
        int (VP_HolderClass::*controller) (int, int) const;
        VP_HolderClass::Counts VP_HolderClass::*count;
    };
    const ControllerList controllerLists[]{{&VP_HolderClass::get_vpPRG, &VP_HolderClass::cnt_vpPRG},
                                           {&VP_HolderClass::get_vpINS, &VP_HolderClass::cnt_vpINS},
                                           {&VP_HolderClass::get_vpAX1, &VP_HolderClass::cnt_vpAX1},
                                           {&VP_HolderClass::get_vpAX2, &VP_HolderClass::cnt_vpAX2}};
    int rows = 0, nameless = 0, knobs = 0;
    for (const auto id : objectsOf (OBJ_PROGRAM))
    {
        if (engine->CurrentProgram[channel] == id)
            engine->SetVSTPROG (id == 1 ? 2 : 1, channel);
        ASSERT_TRUE (engine->SetVSTPROG (id, channel)) << id;

        // The INFO table: one row per entry of the program's virtual-parameter block.
        {
            const auto program = engine->programSnapshot (channel);
            const auto& lists = *program->Vinfo;
            for (int n = 0; n < program->get_Item_Count_VP(); ++n, ++rows)
                if (lists.Description_Info (n).trim().isEmpty() && ++nameless <= 3)
                    ADD_FAILURE() << "program " << id << ": row " << n << " (" << lists.Get_SubSystem (n) << ", control "
                                  << lists.ControlID_VP[n] << ") has no name";
        }

        // The program view: one captioned control per controller in the four lists.
        for (const auto& list : controllerLists)
        {
            for (int i = 0; i < (engine->VPH.*list.count)[(size_t)channel]; ++i, ++knobs)
            {
                const auto controller = (engine->VPH.*list.controller) (channel, i);
                if (engine->Params.caption (ParamTable::controllerRow (channel, controller)).trim().isEmpty() && ++nameless <= 3)
                    ADD_FAILURE() << "program " << id << ": controller " << controller << " has no caption";
            }
        }
    }
    EXPECT_GT (rows, 0);
    EXPECT_GT (knobs, 0);
    EXPECT_EQ (nameless, 0) << nameless << " of " << rows << " rows and " << knobs << " controls have no name";
}
