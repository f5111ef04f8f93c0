/*
 * Keeps queued messages end to end in one block, with parallel lists for their starts, sizes,
 * captions and kinds. Start handles message 0 and empties the queue, whereas Send takes one
 * message per call and Contin resumes after a hold. Before a message is sent, Update decodes its
 * head into the Head fields and refreshes the flag that Send tests.
 */
#include "SpoolClass.h"

#include "InstrumentMessage.h"

void SpoolClass::ADD (const juce::MemoryBlock& message, const juce::String& caption, int kind)
{
    if (message.isEmpty())
        return;

    // The start is taken before the append: after a first message of 10 bytes, the second starts
    // at 10.
    Starts.add ((int) Messages.getSize());
    Sizes.add ((int) message.getSize());
    Messages.append (message.getData(), message.getSize());
    Captions.add (caption);
    Kinds.add (kind);
    ++Count;
}

void SpoolClass::RESET()
{
    Count = 0;
    Next = 0;
    Starts.clear();
    Sizes.clear();
    Captions.clear();
    Kinds.clear();
    Messages.reset();
}

void SpoolClass::start (bool withStatus)
{
    if (Count == 0)
        return;

    Running = true;
    Next = 0;
    Update (0);
    Send_Sysex (0);
    if (withStatus)
        STAT (Captions[0]);
    PBARMaximum (Count);
    PBAR (0);
    Next = 1;
    Running = false;
    RESET();
}

void SpoolClass::Start() { start (true); }
void SpoolClass::StartSmall() { start (false); }

void SpoolClass::Send()
{
    // Next stays -1 until RESET or a non-empty Start has run, and until then Send does nothing.
    if (Next < 0)
        return;

    if (Next < Count)
    {
        Update (Next);
        // Update has just copied FlagA into FlagD. A hold returns with Next unchanged, so the same
        // message is tried again.
        if (FlagD)
            return;

        Send_Sysex (Next);
        ++Next;
        // With two messages, the first call sends 0 and returns here; the second sends 1 and falls
        // through to Finish.
        if (Next < Count)
        {
            STAT (Captions[Next - 1]);
            PBAR (Next);
            return;
        }
    }

    Finish();
}

void SpoolClass::Contin()
{
    // Clearing FlagD alone would not help, since Send's Update would copy a set FlagA back into
    // it.
    FlagA = false;
    FlagD = false;
    Send();
}

void SpoolClass::Finish()
{
    Running = false;
    RESET();
}

void SpoolClass::readHead (int n, bool objectMessage)
{
    const auto message = getMessage (n);
    const auto at = [&message] (int i) { return i < (int) message.getSize() ? (int) (juce::uint8) message[(size_t) i] : 0; };

    if (objectMessage)
    {
        // Object heads store the low part first: bytes 5 and 2 give 5 + 2 * 128 = 261. The other
        // layout stores the id's high part first.
        HeadType = at (7) + at (8) * 128;
        HeadId = at (9) + at (10) * 128;
        HeadSlot = HeadPart = HeadIndex = 0;
    }
    else
    {
        HeadType = at (4);
        HeadId = at (5) * 128 + at (6);
        HeadSlot = at (7);
        HeadPart = at (8);
        HeadIndex = at (9);
    }

    FlagD = FlagA;
    FlagC = FlagB;
}

void SpoolClass::Update (int n)
{
    const auto message = getMessage (n);
    readHead (n, message.getSize() > 4 && (juce::uint8) message[4] == MSG_OBJECT_IO);
}

void SpoolClass::UpdateOBJ (int n) { readHead (n, true); }

juce::MemoryBlock SpoolClass::getMessage (int n) const
{
    if (! juce::isPositiveAndBelow (n, Starts.size()))
        return {};
    return GetArray (Messages, Starts[n], Starts[n] + Sizes[n]);
}

juce::MemoryBlock SpoolClass::GetArray (const juce::MemoryBlock& block, int from, int to) const
{
    const auto size = (int) block.getSize();
    from = juce::jlimit (0, size, from);
    // The lower limit is from, so a reversed range gives an empty block instead of a negative
    // length.
    to = juce::jlimit (from, size, to);
    return juce::MemoryBlock (static_cast<const char*> (block.getData()) + from, (size_t) (to - from));
}

void SpoolClass::VQ5ERRORMESS (const juce::MemoryBlock& message)
{
    const auto at = [&message] (int i) { return i < (int) message.getSize() ? (int) (juce::uint8) message[(size_t) i] : 0; };
    STAT ("Error  ID#" + juce::String (at (6) * 128 + at (7)) + " D: " + juce::String (at (5)) + " M: " + juce::String (at (8)) +
          " S: " + juce::String (at (9)) + " I: " + juce::String (at (10)) + " F: " + juce::String (at (11)));
}
