// Snapshots of the model for the pages, each copied under the engine lock.
#include "MidiCntrState.h"

namespace
{
    constexpr int channelCount = 16;
}

// Gives the caller its own copy, which can be read without the lock while the engine goes on
// changing the original. For a channel out of range the result is still an object, set from an
// empty payload, so it is never null.
std::unique_ptr<const ObjProgramEditClass> MidiCntrState::programSnapshot (int channel) const
{
    auto copy = std::make_unique<ObjProgramEditClass>();
    juce::MemoryBlock payload;
    {
        // The lock covers just the copying. SetProgram runs after it on local data, so the engine
        // does not wait for that work.
        const juce::ScopedLock lock (EngineLock);
        if (juce::isPositiveAndBelow (channel, VQ5.ProgramEdit.size()))
        {
            const auto& program = *VQ5.ProgramEdit[channel];
            // Built by copying, not assigned: assigning an empty block copies from a null pointer.
            payload = program.Payload.GetData();
            copy->Vinfo = std::make_unique<VinfoP_Class> (*program.Vinfo);
            copy->ArpData = juce::MemoryBlock (program.ArpData);
        }
    }
    copy->SetProgram (payload);
    return copy;
}

std::unique_ptr<const ObjMultiClass> MidiCntrState::setupSnapshot() const
{
    auto copy = std::make_unique<ObjMultiClass>();
    const juce::ScopedLock lock (EngineLock);
    // Without a setup edit object the caller gets a newly constructed one, not null.
    if (VQ5.SetupEdit != nullptr)
        copy->copyFrom (*VQ5.SetupEdit);
    return copy;
}

std::array<juce::Array<int>, 4> MidiCntrState::controllerLists (int channel) const
{
    using Reader = int (VP_HolderClass::*) (int, int) const;
    // The readers and the counts below are matched by position: program, Insert, AUX 1, AUX 2. A
    // change of order in one needs the same change in the other, and it also changes the order of
    // the result.
    static constexpr Reader readers[]{&VP_HolderClass::get_vpPRG, &VP_HolderClass::get_vpINS, &VP_HolderClass::get_vpAX1,
                                      &VP_HolderClass::get_vpAX2};
    static const VP_HolderClass::Counts VP_HolderClass::*const counts[]{&VP_HolderClass::cnt_vpPRG, &VP_HolderClass::cnt_vpINS,
                                                                        &VP_HolderClass::cnt_vpAX1, &VP_HolderClass::cnt_vpAX2};

    std::array<juce::Array<int>, 4> lists;
    if (!juce::isPositiveAndBelow (channel, channelCount))
        return lists;

    // One lock spans all four lists, so a rebuild under the same lock cannot leave old and new
    // lists mixed in the result.
    const juce::ScopedLock lock (EngineLock);
    for (size_t list = 0; list < lists.size(); ++list)
    {
        const int count = (VPH.*counts[list])[(size_t)channel];
        for (int i = 0; i < count; ++i)
            lists[list].add ((VPH.*readers[list]) (channel, i));
    }
    return lists;
}

juce::ChangeBroadcaster& MidiCntrState::programEditChanges (int channel)
{
    // A channel out of range is held to the nearest end: with 16 buffers, 20 gives the last one.
    // At least one buffer must exist. The reference is to the live object, not to a snapshot.
    return *VQ5.ProgramEdit[juce::jlimit (0, VQ5.ProgramEdit.size() - 1, channel)];
}

juce::ChangeBroadcaster& MidiCntrState::setupEditChanges()
{
    // SetupEdit must exist before this is called, whereas setupSnapshot also copes without it.
    return *VQ5.SetupEdit;
}

std::array<juce::uint32, numProgramChangeCodes> MidiCntrState::programEditAnnouncements (int channel) const
{
    const juce::ScopedLock lock (EngineLock);
    // A channel out of range gets a count of zero for every code.
    if (!juce::isPositiveAndBelow (channel, VQ5.ProgramEdit.size()))
        return {};
    return VQ5.ProgramEdit[channel]->announcements;
}
