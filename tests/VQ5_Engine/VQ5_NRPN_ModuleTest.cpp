/*
 * Checks the parameter records built by VQ5_NRPN_Module, its address map for organ parameters and
 * the fixed answers of QPN_Config. A full record is eight bytes: six fields, then the value as two
 * septets, high one first. Each record case pairs a builder call with the bytes expected from it.
 * A separate test covers lifetime: the module and the engine delete the child components added to
 * them.
 */
#include "QPN_Config.h"
#include "TestSupport.h"
#include "VQ5_Engine.h"
#include "VQ5_NRPN_Module.h"

#include <functional>

using testsupport::toVector;

namespace
{
    struct RecordCase
    {
        const char* what;
        // Wrapping the call in a function lets builders with different argument lists share one
        // table and run on one module.
        std::function<juce::MemoryBlock (VQ5_NRPN_Module&)> build;
        // An empty list means that the builder gives no record for that call.
        std::vector<int> bytes;
    };

    void expectRecords (const std::vector<RecordCase>& cases)
    {
        VQ5_NRPN_Module module;
        for (const auto& c : cases)
            EXPECT_EQ (toVector (c.build (module)), c.bytes) << c.what;
    }
} // namespace

// The value is sent as value + 8192, split into septets: 0 gives 8192 = 64 * 128, so 64 and 0, and
// -3 gives 8189 = 63 * 128 + 125. The range -8192 to 8191 thus fills the 14 bits exactly. Fields
// keep their low eight bits, so 300 becomes 44. Not every argument reaches the record: the 9 and
// 10 passed to Send_NRPN_Prg leave no trace in it.
TEST (VQ5_NRPN_Module, RecordsCarryTheFieldsAndTheSplitValue)
{
    // Some parameters change the value before the split. Program parameter 53 negates it, layer
    // parameter 136 sends 200 as 200 - 256 = -56, layer parameter 5 sends 1 as 32, and zone
    // parameter 276 sends 1200 as 12 but keeps 1000. The organ-mode builder differs: it leaves 200
    // at 136 alone and sends 10 at 19 as 202. For the master EQ, 189 gives address (189 - 183) / 2
    // = 3 and 217 gives 17, while 187, 190 and 219 give no record. An unlisted CE route such as
    // 284 still gives one, with address 0.
    expectRecords ({
        {"any, value 0", [] (auto& m) { return m.Send_NRPN_Any (1, 2, 3, 4, 5, 6, 0); }, {1, 2, 3, 4, 5, 6, 64, 0}},
        {"any, value 100", [] (auto& m) { return m.Send_NRPN_Any (1, 2, 3, 4, 5, 6, 100); }, {1, 2, 3, 4, 5, 6, 64, 100}},
        {"any, lowest", [] (auto& m) { return m.Send_NRPN_Any (1, 2, 3, 4, 5, 6, -8192); }, {1, 2, 3, 4, 5, 6, 0, 0}},
        {"any, highest", [] (auto& m) { return m.Send_NRPN_Any (1, 2, 3, 4, 5, 6, 8191); }, {1, 2, 3, 4, 5, 6, 127, 127}},
        {"any, -1", [] (auto& m) { return m.Send_NRPN_Any (0, 0, 0, 0, 0, 0, -1); }, {0, 0, 0, 0, 0, 0, 63, 127}},
        {"any, low 8 bits of each field",
         [] (auto& m) { return m.Send_NRPN_Any (257, -1, 0, 0, 0, 300, 0); },
         {1, 255, 0, 0, 0, 44, 64, 0}},
        {"FX parameter", [] (auto& m) { return m.Send_NRPN_FXP (9, 8, 7, 6, 5, 4, -3); }, {9, 8, 7, 6, 5, 4, 63, 125}},
        {"program", [] (auto& m) { return m.Send_NRPN_Prg (9, 3, 10, 5); }, {0, 1, 3, 0, 0, 0, 64, 5}},
        {"program 53 negated", [] (auto& m) { return m.Send_NRPN_Prg (9, 3, 53, 5); }, {0, 1, 3, 0, 0, 0, 63, 123}},
        {"layer", [] (auto& m) { return m.Send_NRPN_Layer (4, 2, 7, 200); }, {4, 2, 2, 0, 0, 0, 65, 72}},
        {"layer 136 above 127", [] (auto& m) { return m.Send_NRPN_Layer (4, 2, 136, 200); }, {4, 2, 2, 0, 0, 0, 63, 72}},
        {"layer 261 at 127", [] (auto& m) { return m.Send_NRPN_Layer (4, 2, 261, 127); }, {4, 2, 2, 0, 0, 0, 64, 127}},
        {"layer 5 on", [] (auto& m) { return m.Send_NRPN_Layer (4, 2, 5, 1); }, {4, 2, 2, 0, 0, 0, 64, 32}},
        {"layer 6 at 1", [] (auto& m) { return m.Send_NRPN_Layer (4, 2, 6, 1); }, {4, 2, 2, 0, 0, 0, 64, 1}},
        {"organ-mode layer 19", [] (auto& m) { return m.Send_NRPN_LayerSTHW7 (1, 0, 19, 10); }, {1, 2, 0, 0, 0, 0, 65, 74}},
        {"organ-mode layer 20", [] (auto& m) { return m.Send_NRPN_LayerSTHW7 (1, 0, 20, -100); }, {1, 2, 0, 0, 0, 0, 64, 29}},
        {"organ-mode layer 5 on", [] (auto& m) { return m.Send_NRPN_LayerSTHW7 (1, 0, 5, 1); }, {1, 2, 0, 0, 0, 0, 64, 32}},
        {"organ-mode layer 136 unchanged",
         [] (auto& m) { return m.Send_NRPN_LayerSTHW7 (1, 0, 136, 200); },
         {1, 2, 0, 0, 0, 0, 65, 72}},
        {"organ layer", [] (auto& m) { return m.Send_NRPN_HW7 (5, 99, 3); }, {5, 3, 0, 0, 0, 0, 64, 3}},
        {"setup zone 276 above 1000",
         [] (auto& m) { return m.Send_NRPN_Setup_Zone (2, 7, 276, 1200); },
         {2, 5, 7, 0, 0, 0, 64, 12}},
        {"setup zone 276 at 1000",
         [] (auto& m) { return m.Send_NRPN_Setup_Zone (2, 7, 276, 1000); },
         {2, 5, 7, 0, 0, 0, 71, 104}},
        {"setup zone other", [] (auto& m) { return m.Send_NRPN_Setup_Zone (2, 7, 275, 1200); }, {2, 5, 7, 0, 0, 0, 73, 48}},
        {"setup base", [] (auto& m) { return m.Send_NRPN_SetB (3, 4, 5, 6); }, {0, 4, 0, 3, 4, 5, 64, 6}},
        {"setup FX", [] (auto& m) { return m.Send_NRPN_SetFX (3, 4, 5, 6); }, {0, 6, 0, 3, 4, 5, 64, 6}},
        {"master FX", [] (auto& m) { return m.Send_NRPN_MstFX (3, 4, 5, 6); }, {0, 15, 0, 3, 4, 5, 64, 6}},
        {"master common 29", [] (auto& m) { return m.Send_NRPN_MstComm (29, 1); }, {0, 14, 0, 0, 0, 15, 64, 1}},
        {"master common 70", [] (auto& m) { return m.Send_NRPN_MstComm (70, 1); }, {0, 14, 0, 0, 0, 22, 64, 1}},
        {"master common 3", [] (auto& m) { return m.Send_NRPN_MstComm (3, 1); }, {}},
        {"master MIDI 42", [] (auto& m) { return m.Send_NRPN_MstMIDI (42, 1); }, {0, 14, 0, 1, 0, 0, 64, 1}},
        {"master MIDI 62", [] (auto& m) { return m.Send_NRPN_MstMIDI (62, 1); }, {0, 14, 0, 1, 0, 15, 64, 1}},
        {"master MIDI 44", [] (auto& m) { return m.Send_NRPN_MstMIDI (44, 1); }, {}},
        {"master EQ 189", [] (auto& m) { return m.Send_NRPN_MstEQ (189, 1); }, {0, 15, 0, 3, 0, 3, 64, 1}},
        {"master EQ 217", [] (auto& m) { return m.Send_NRPN_MstEQ (217, 1); }, {0, 15, 0, 3, 0, 17, 64, 1}},
        {"master EQ 190", [] (auto& m) { return m.Send_NRPN_MstEQ (190, 1); }, {}},
        {"master EQ 219", [] (auto& m) { return m.Send_NRPN_MstEQ (219, 1); }, {}},
        {"master EQ 187", [] (auto& m) { return m.Send_NRPN_MstEQ (187, 1); }, {}},
        {"master CE route 282", [] (auto& m) { return m.Send_NRPN_MstCERoute (282, 2); }, {0, 15, 0, 0, 0, 8, 64, 2}},
        {"master CE route 283", [] (auto& m) { return m.Send_NRPN_MstCERoute (283, 2); }, {0, 15, 0, 0, 0, 9, 64, 2}},
        {"master CE route other", [] (auto& m) { return m.Send_NRPN_MstCERoute (284, 2); }, {0, 15, 0, 0, 0, 0, 64, 2}},
        {"FX chain", [] (auto& m) { return m.Send_NRPN_FXC (1, 2, 11, 5); }, {}},
    });
}

TEST (VQ5_NRPN_Module, OrganParameterAddresses)
{
    struct Case
    {
        int parameter, first, second;
    };
    // The second byte works like a page: 37 is (35, 0) and 38 starts again at (0, 1). The pages
    // are not in parameter order, as 63 is (24, 1) but 64 goes back to (27, 0). The pair (0, 0) is
    // the answer for parameter 1 and also for numbers such as 26, -5 and 1000, so a caller cannot
    // tell these apart by the result.
    const Case cases[] = {{1, 0, 0},   {25, 24, 0}, {26, 0, 0},  {27, 0, 0}, {28, 25, 0}, {29, 26, 0}, {30, 28, 0},
                          {37, 35, 0}, {38, 0, 1},  {39, 0, 0},  {40, 1, 1}, {41, 2, 1},  {63, 24, 1}, {64, 27, 0},
                          {65, 36, 0}, {66, 25, 1}, {70, 29, 1}, {71, 0, 0}, {72, 30, 1}, {85, 43, 1}, {86, 0, 0},
                          {87, 44, 1}, {88, 0, 0},  {0, 0, 0},   {-5, 0, 0}, {1000, 0, 0}};
    VQ5_NRPN_Module module;
    for (const auto& c : cases)
        EXPECT_EQ (toVector (module.Set_HW7_NRPN (c.parameter)), (std::vector<int>{c.first, c.second})) << c.parameter;
}

TEST (VQ5_NRPN_Module, OlderComponentsDeleteTheirChildren)
{
    // A SafePointer turns null when its component is deleted, so it can still be read after the
    // parents are gone.
    juce::Component::SafePointer<juce::Component> moduleChild, engineChild;
    {
        VQ5_NRPN_Module module;
        VQ5_Engine engine;
        moduleChild = new juce::Component();
        engineChild = new juce::Component();
        // In JUCE a parent does not own a child added this way, so the deletion has to come from
        // these two classes. A child that something else also owns would be deleted twice.
        module.addChildComponent (moduleChild.getComponent());
        engine.addChildComponent (engineChild.getComponent());
    }
    EXPECT_EQ (moduleChild.getComponent(), nullptr);
    EXPECT_EQ (engineChild.getComponent(), nullptr);
}

TEST (QPN_Config, AnswersFixedAddresses)
{
    const QPN_Config config;
    EXPECT_EQ (config.qpnMess (1, 2, 3, 4, 5), (juce::Array<juce::uint8>{1, 2, 3, 4, 5}));
    EXPECT_TRUE (config.getQPN (1, 2, 3).isEmpty());

    using Domain = juce::Array<juce::uint8> (QPN_Config::*) (int, int) const;
    // The domain lookups share one signature, so a table of member pointers can run them all. The
    // arguments 7 and -3 must have no effect on the five zeros.
    const Domain domains[] = {&QPN_Config::Dom_Alg,          &QPN_Config::Dom_FX_Box,     &QPN_Config::Dom_FX_Chain,
                              &QPN_Config::Dom_KeyMap,       &QPN_Config::Dom_Master,     &QPN_Config::Dom_PatternInt,
                              &QPN_Config::Dom_PatternShift, &QPN_Config::Dom_PatternVel, &QPN_Config::Dom_Program,
                              &QPN_Config::Dom_Sample,       &QPN_Config::Dom_Setup,      &QPN_Config::Dom_Song,
                              &QPN_Config::Dom_System};
    for (const auto domain : domains)
        EXPECT_EQ ((config.*domain) (7, -3), (juce::Array<juce::uint8>{0, 0, 0, 0, 0}));
}
