/*
 * Checks the strip that shows a setup's zones as rows of program, low key, high key and a small
 * keyboard. Setups are built in memory and handed to the strip, then the row controls are operated
 * and both the MIDI output and the other controls of the row are compared with what is expected.
 * In edit mode a change to one end of a key range may move the other end and the keyboard, and
 * each changed end is sent. In select mode the same controls only pick a row and tell the strip's
 * listeners.
 */
#include "ZonesArray.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SetupBuilder.h"
#include "SetupPageTestData.h"

using setuppages::joined;
using testsupport::runOn;

namespace
{
    /** The run of a zone's parameter as the instrument hears it (setup domain, instrument channel 1). */
    std::vector<std::vector<int>> runOf (int zone, int parameter, int value)
    {
        // The value is offset by 8192 and split into two seven-bit halves: 59 becomes 8251, sent
        // as 64 and 59.
        return runOn (1, { 5, zone, 0, 0, parameter }, (value + 8192) >> 7, (value + 8192) & 127);
    }

    class ZoneStrip : public testsupport::LinkedEngineTest
    {
    protected:
        /** A setup of the given zones: program, key low, key high. */
        static std::unique_ptr<ObjMultiClass> setupOf (std::initializer_list<std::array<int, 3>> zones)
        {
            SetupBuilder builder (true, "Strip");
            for (const auto& [program, low, high] : zones)
            {
                auto& zone = builder.addZone();
                zone.set (SetupFields::ZoneCommon_Program, program);
                zone.set (SetupFields::ZoneCommon_Key_Zone_Low, low);
                zone.set (SetupFields::ZoneCommon_Key_Zone_High, high);
            }
            const auto bytes = builder.build();
            // The caller owns the setup; the strip is only lent a pointer through UpdateMe.
            auto setup = std::make_unique<ObjMultiClass>();
            setup->Set_Data (juce::MemoryBlock (bytes.data(), bytes.size()));
            return setup;
        }

        static std::vector<bool> rowsShown (const ZonesArray& strip)
        {
            std::vector<bool> shown;
            for (int row = 0; row < 16; ++row)
            {
                // The low key control stands for the whole row, and the other three controls must
                // agree with it, so a half-hidden row fails here with its number.
                const auto visible = strip.keyZoneLow[row]->isVisible();
                EXPECT_EQ (strip.keyZoneHigh[row]->isVisible(), visible) << row;
                EXPECT_EQ (strip.programAssign[row]->isVisible(), visible) << row;
                EXPECT_EQ (strip.keyStrips[row]->isVisible(), visible) << row;
                shown.push_back (visible);
            }
            return shown;
        }
    };
}

TEST_F (ZoneStrip, RowsShowTheSetupsZones)
{
    ZonesArray strip (*engine, false);
    // A new strip shows no rows, SetMe shows all 16, and UpdateMe then cuts them down to the zones
    // of the setup.
    EXPECT_EQ (rowsShown (strip), std::vector<bool> (16, false));
    strip.SetMe();
    EXPECT_EQ (rowsShown (strip), std::vector<bool> (16, true));

    auto setup = setupOf ({ { 300, 0, 59 }, { 0, 60, 127 }, { 1024, 21, 108 } });
    // Displaying a setup must not send anything, or merely opening it would edit the instrument.
    EXPECT_TRUE (sentBy ([&] { strip.UpdateMe (setup.get()); }).empty());

    std::vector<bool> three (16, false);
    three[0] = three[1] = three[2] = true;
    EXPECT_EQ (rowsShown (strip), three);
    EXPECT_EQ (strip.zoneCount, 3);

    struct Row
    {
        int program, low, high;
    };
    const Row expected[] = { { 300, 0, 59 }, { 1, 60, 127 }, { 1024, 21, 108 } };  // program 0 shows as 1
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ (strip.programAssign[row]->value, expected[row].program) << row;
        EXPECT_EQ (strip.keyZoneLow[row]->value, expected[row].low) << row;
        EXPECT_EQ (strip.keyZoneHigh[row]->value, expected[row].high) << row;
        EXPECT_EQ (strip.keyStrips[row]->lowKey, expected[row].low) << row;
        EXPECT_EQ (strip.keyStrips[row]->highKey, expected[row].high) << row;
        // Values set by the display leave no words behind, unlike an edit by the user.
        EXPECT_TRUE (strip.keyZoneLow[row]->messages.isEmpty()) << row;
    }

    // Row places and controls as the strip lays them out.
    EXPECT_EQ (strip.programAssign[2]->getBounds(), juce::Rectangle<int> (25, 65, 140, 22));
    // Rows are 28 pixels apart, so row 2 starts at 56 and its low key control sits 10 pixels below
    // that, at 66.
    EXPECT_EQ (strip.keyZoneLow[2]->getBounds(), juce::Rectangle<int> (168, 66, 36, 18));
    EXPECT_EQ (strip.keyZoneHigh[2]->getBounds(), juce::Rectangle<int> (552, 66, 36, 18));
    EXPECT_EQ (strip.keyStrips[2]->getBounds(), juce::Rectangle<int> (206, 67, 341, 14));
    // The zone in the address is the row index. Parameters 14, 15 and 16 are program, low key and
    // high key, the same numbers the sent runs carry.
    EXPECT_EQ (strip.keyZoneLow[2]->address.zone, 2);
    EXPECT_EQ (strip.keyZoneLow[2]->address.dataSection, 43);
    EXPECT_EQ (strip.keyZoneHigh[2]->address.param, 16);
    EXPECT_EQ (strip.programAssign[2]->address.param, 14);

    strip.setPosition (0, 0, 600, 460);
    testsupport::saveRender (testsupport::renderComponent (strip), "ZonesArray_edit");
}

TEST_F (ZoneStrip, ZoneNumbersHaveAFullStopAndOneDigitNumbersASpace)
{
    // Labels count from 1, so row 8 is the last with one digit and row 9 the first with two.
    const std::pair<int, const char*> cases[] = { { 0, " 1." }, { 8, " 9." }, { 9, "10." }, { 15, "16." } };
    for (const auto& [row, text] : cases)
        EXPECT_EQ (ZonesArray::zoneLabel (row), juce::String (text)) << row;
}

TEST_F (ZoneStrip, AnEndPushedPastTheOtherTakesItAlongAndBothAreSent)
{
    ZonesArray strip (*engine, false);
    auto setup = setupOf ({ { 1, 40, 60 }, { 1, 0, 127 } });
    // Row 0 spans keys 40 to 60, and the steps below move each end first within and then beyond
    // the other.
    strip.UpdateMe (setup.get());
    auto& low = *strip.keyZoneLow[0];
    auto& high = *strip.keyZoneHigh[0];

    // Every step of Low goes out; while it stays below High nothing else does.
    EXPECT_EQ (sentBy ([&] {
                   low.Send_Change (59);
                   // Pending messages are run inside the captured block because the strip reacts
                   // to a change message; run afterwards, the edit of the second end would be
                   // missed.
                   testsupport::dispatchPending();
               }),
               runOf (0, 15, 59));
    EXPECT_EQ (high.value, 60);

    // Past High: High follows and is sent too.
    EXPECT_EQ (sentBy ([&] {
                   low.Send_Change (62);
                   // The end the user moved is sent first and the one it drags along second, and
                   // the expected order depends on that.
                   testsupport::dispatchPending();
               }),
               joined ({ runOf (0, 15, 62), runOf (0, 16, 62) }));
    EXPECT_EQ (high.value, 62);
    EXPECT_EQ (strip.keyStrips[0]->lowKey, 62);
    EXPECT_EQ (strip.keyStrips[0]->highKey, 62);

    // High pulled below Low pushes Low down the same way.
    EXPECT_EQ (sentBy ([&] {
                   high.Send_Change (50);
                   testsupport::dispatchPending();
               }),
               joined ({ runOf (0, 16, 50), runOf (0, 15, 50) }));
    // Low was 62, above the new High of 50, so it comes down to 50 and the range is a single key
    // again.
    EXPECT_EQ (low.value, 50);

    // One wheel step over High of zone 2 raises it by one and sends it.
    auto& high2 = *strip.keyZoneHigh[1];
    // ValueChanged sets the value without sending, so the capture below holds only the wheel step
    // from 100 to 101.
    high2.ValueChanged (100);
    EXPECT_EQ (sentBy ([&] {
                   high2.mouseWheelMove (testsupport::mouseEventAt (high2, { 5, 5 }, { 5, 5 }), juce::MouseWheelDetails { 0.0f, 0.5f, false, false, false });
                   testsupport::dispatchPending();
               }),
               runOf (1, 16, 101));

    // Nobody reads the controls' words: the strip drops them.
    EXPECT_TRUE (low.messages.isEmpty());
    EXPECT_TRUE (high.messages.isEmpty());
    EXPECT_TRUE (high2.messages.isEmpty());
}

TEST_F (ZoneStrip, DraggingTheKeyboardSendsBothEnds)
{
    ZonesArray strip (*engine, false);
    auto setup = setupOf ({ { 1, 40, 60 } });
    strip.UpdateMe (setup.get());

    auto& keys = *strip.keyStrips[0];
    // Stands in for a drag that moves the range 40 to 60 up by 12 keys: the keyboard already holds
    // its new ends when it announces the change.
    keys.lowKey = 52;
    keys.highKey = 72;
    EXPECT_EQ (sentBy ([&] {
                   keys.sendChangeMessage();
                   testsupport::dispatchPending();
               }),
               joined ({ runOf (0, 15, 52), runOf (0, 16, 72) }));
    // The two number controls follow the keyboard without queueing words of their own.
    EXPECT_EQ (strip.keyZoneLow[0]->value, 52);
    EXPECT_EQ (strip.keyZoneHigh[0]->value, 72);
    EXPECT_TRUE (strip.keyZoneLow[0]->messages.isEmpty());
}

TEST_F (ZoneStrip, InSelectModeAClickSelectsARowAndNothingChanges)
{
    struct Owner : juce::ChangeListener
    {
        // Counts how often the strip announces a selection.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++heard; }
        int heard = 0;
    } owner;

    ZonesArray strip (*engine, true);
    strip.addChangeListener (&owner);
    auto setup = setupOf ({ { 5, 0, 59 }, { 6, 60, 127 }, { 7, 0, 127 } });
    strip.UpdateMe (setup.get());
    strip.setPosition (0, 0, 600, 460);

    auto& low = *strip.keyZoneLow[1];
    // Select mode locks the number controls and switches the keyboards to plain clicks.
    EXPECT_TRUE (low.locked);
    EXPECT_TRUE (strip.keyStrips[1]->clickFlag);
    EXPECT_TRUE (sentBy ([&] {
                     // The same wheel step raises a control by one in edit mode; here neither it
                     // nor the 45 pixel upward drag may change or send anything.
                     low.mouseWheelMove (testsupport::mouseEventAt (low, { 5, 5 }, { 5, 5 }),
                                         juce::MouseWheelDetails { 0.0f, 0.5f, false, false, false });
                     low.mouseDrag (testsupport::mouseEventAt (low, { 5, -40 }, { 5, 5 }));
                     testsupport::dispatchPending();
                 })
                     .empty());
    EXPECT_EQ (low.value, 60);

    // A press on the program selects nothing; on Low, High or the keys it selects the row.
    struct Case
    {
        juce::Component* target;
        int selected;
    };
    // The program case has to come first, while nothing is selected: after another case
    // selectedRow would still hold that row instead of -1. The low key of row 1 comes last because
    // the picture below expects row 1 to be marked.
    const Case cases[] = { { strip.programAssign[2], -1 }, { strip.keyZoneHigh[2], 2 }, { strip.keyStrips[0], 0 },
                           { &low, 1 } };
    int announced = 0;
    for (const auto& c : cases)
    {
        c.target->mouseDown (testsupport::mouseEventAt (*c.target, { 3, 3 }, { 3, 3 }));
        testsupport::dispatchPending();
        EXPECT_EQ (strip.selectedRow, c.selected);
        // Only presses that select a row count, so the listener has heard three announcements by
        // the end.
        announced += c.selected >= 0 ? 1 : 0;
        EXPECT_EQ (owner.heard, announced);
    }

    const auto image = testsupport::renderComponent (strip);
    testsupport::saveRender (image, "ZonesArray_select");
    // The mark's outline lies along row 1 only.
    const auto brightness = [&image] (int y) { return image.getPixelAt (590, y).getBrightness(); };
    // Samples y 36 in row 1 and y 64 in row 2, at the same place within each row; the margin of
    // 0.2 keeps slight shading differences from passing as the mark.
    EXPECT_GT (brightness (28 * 1 + 8), brightness (28 * 2 + 8) + 0.2f);
    strip.removeChangeListener (&owner);
}
