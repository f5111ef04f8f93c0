// The engine's files: the settings file, the user bank files and the favourites.
#include "MidiCntrState.h"

#include "FileMan.h"

#include <limits>
#include <string_view>

juce::String MidiCntrState::FileBytesToText (const char* data, size_t size)
{
    // Every byte outside 1-127 of a file that is not clean UTF-8 becomes '?', so damaged bytes are
    // never misread as text. Clean means shortest form too: an overlong sequence (C0 80 for a
    // zero, E0 83 83) decodes to fewer bytes than it takes, and would throw lengths off later.
    if (data == nullptr || size == 0)
        return {};

    const std::string_view bytes (data, size);
    const bool hasZero = bytes.find ('\0') != std::string_view::npos;

    if (! hasZero && size < (size_t) std::numeric_limits<int>::max()
        && juce::CharPointer_UTF8::isValidString (data, (int) size))
    {
        auto text = juce::String::fromUTF8 (data, (int) size);
        if (text.getNumBytesAsUTF8() == size)
            return text;
    }

    std::string ascii (bytes);
    for (auto& c : ascii)
        if ((unsigned char) c == 0 || (unsigned char) c > 127)
            c = '?';
    return juce::String (ascii);
}

//==================================================================================================
// Paths and whole-file writes

bool MidiCntrState::SaveFiles (const juce::MemoryBlock& bytes, const juce::File& file)
{
    return FileMan::SaveFileI (file, bytes);
}

bool MidiCntrState::SaveFileStr (const juce::File& file, const juce::String& text)
{
    return FileMan::SaveFileS (file, text);
}

juce::String MidiCntrState::OpenFileStr (const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (! file.existsAsFile() || ! file.loadFileAsData (bytes))
        return {};

    auto text = FileBytesToText (static_cast<const char*> (bytes.getData()), bytes.getSize());
    return text.length() >= 6 ? text : juce::String();
}

void MidiCntrState::addFileReport (const juce::String& text)
{
    {
        const juce::ScopedLock lock (EngineLock);
        FileReports.addIfNotAlreadyThere (text);
    }
    // the view takes reports with the engine's events: it is told, so a report never waits for one
    notifyListeners ([] (stateListener& l) { l.update_GUI_asyn(); });
}

void MidiCntrState::clearFileReport (const juce::String& words)
{
    {
        const juce::ScopedLock lock (EngineLock);
        FileReports.strings.removeIf ([&words] (const juce::String& report) { return report.startsWith (words); });
        FileReportsGone.addIfNotAlreadyThere (words);
    }
    notifyListeners ([] (stateListener& l) { l.update_GUI_asyn(); });
}

juce::StringArray MidiCntrState::takeClearedFileReports()
{
    const juce::ScopedLock lock (EngineLock);
    auto gone = FileReportsGone;
    FileReportsGone.clear();
    return gone;
}

juce::StringArray MidiCntrState::takeFileReports()
{
    const juce::ScopedLock lock (EngineLock);
    auto reports = FileReports;
    FileReports.clear();
    return reports;
}

//==================================================================================================
// Settings file

juce::String MidiCntrState::SoftVersion()
{
    return "1.0.4";
}

juce::StringArray MidiCntrState::DefaultSettings()
{
    juce::StringArray list;
    for (int slot = 0; slot < SettingsSlot::NumRead; ++slot)
        list.add ("0");

    list.set (SettingsSlot::Version, SoftVersion());
    list.set (SettingsSlot::MidiInPort, "-1");
    list.set (SettingsSlot::MidiOutPort, "-1");
    list.set (SettingsSlot::ThirdPort, "-1");
    list.set (4, "100");
    list.set (SettingsSlot::ViewWidth, {});
    list.set (SettingsSlot::ViewHeight, {});
    list.set (SettingsSlot::PortOption, "1");
    list.set (47, "1");
    return list;
}

void MidiCntrState::INI_Defaults()
{
    const juce::ScopedLock lock (EngineLock);
    SettingsStrings = DefaultSettings();
}

juce::String MidiCntrState::ArrayToString (const juce::StringArray& list)
{
    juce::String text;
    for (const auto& s : list)
        text << "^|" << s << "|^";
    return text;
}

juce::StringArray MidiCntrState::StringToArray (const juce::String& text)
{
    // The markers are ASCII, so searching the UTF-8 bytes as stored finds the same places as
    // searching characters. Each marker search resumes where the last one ended: one pass over the text.
    const std::string_view s (text.toRawUTF8());
    constexpr auto none = std::string_view::npos;

    juce::StringArray list;
    size_t position = 0, open = 0, close = 0;
    bool openKnown = false, closeKnown = false;

    for (;;)
    {
        if (! openKnown || open < position)
            open = s.find ("^|", position), openKnown = true;
        if (! closeKnown || close < position)
            close = s.find ("|^", position), closeKnown = true;

        if (open == none || close == none || close < 1)
            break;

        const auto from = open + 2;
        list.add (close > from ? juce::String::fromUTF8 (s.data() + from, (int) (close - from)) : juce::String());
        position = close + 1;
    }

    return list;
}

juce::StringArray MidiCntrState::SettingsFromText (const juce::String& text)
{
    const auto parsed = text.isNotEmpty() ? StringToArray (text) : juce::StringArray();

    juce::StringArray list;
    if (parsed.size() > 2)
        for (int i = 0; i < juce::jmin (parsed.size(), (int) SettingsSlot::NumRead); ++i)
            list.add (parsed[i]);
    else
        list = DefaultSettings();

    while (list.size() < SettingsSlot::NumRead)
        list.add ("0");
    return list;
}

int MidiCntrState::settingsValueToInt (const juce::String& value) noexcept
{
    // Like the framework's integer reading (leading blanks, a sign, digits), but kept inside int
    // instead of overflowing on a long run of digits from a damaged file.
    auto p = value.getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';
    if (negative)
        ++p;

    juce::int64 result = 0;
    for (auto c = *p; c >= '0' && c <= '9'; c = *++p)
        result = juce::jmin ((juce::int64) std::numeric_limits<int>::max(), result * 10 + (c - '0'));

    return (int) (negative ? -result : result);
}

juce::String MidiCntrState::getSettingsSlot (int slot) const
{
    const juce::ScopedLock lock (EngineLock);
    return SettingsStrings[slot];
}

int MidiCntrState::getSettingsInt (int slot) const
{
    return settingsValueToInt (getSettingsSlot (slot));
}

void MidiCntrState::setSettingsSlot (int slot, const juce::String& value)
{
    const juce::ScopedLock lock (EngineLock);
    if (juce::isPositiveAndBelow (slot, SettingsStrings.size()))
        SettingsStrings.set (slot, value);
}

juce::StringArray MidiCntrState::getSettings() const
{
    const juce::ScopedLock lock (EngineLock);
    return SettingsStrings;
}

void MidiCntrState::ReadWriteIni (int mode)
{
    // Under the lock: the MIDI input thread writes the ports and the file after a scan finds the
    // instrument while the message thread may be writing the view size.
    const juce::ScopedLock lock (EngineLock);
    const auto file = FileMan::SettingsFile();

    if (mode == 1)
    {
        if (! SaveFileStr (file, ArrayToString (SettingsStrings)))
            FileReports.add ("Settings could not be saved");
        return;
    }

    if (! file.existsAsFile())
    {
        // A missing file is created with the defaults; the list in memory is replaced only when
        // reading or when it holds nothing yet.
        if (mode == 0 || SettingsStrings.isEmpty())
            SettingsStrings = DefaultSettings();
        if (! SaveFileStr (file, ArrayToString (SettingsStrings)))
            FileReports.add ("Settings could not be saved");
        return;
    }

    if (mode == 0)
    {
        const auto text = OpenFileStr (file);
        SettingsStrings = SettingsFromText (text);
        if (text.isEmpty() || StringToArray (text).size() <= 2)
            FileReports.add ("Settings file damaged: defaults used");
    }
}

juce::String MidiCntrState::GetSystemPath (int code)
{
    switch (code)
    {
        case 101: return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory).getFullPathName();
        case 104: return juce::File::getSpecialLocation (juce::File::currentApplicationFile).getFullPathName();
        case 105: return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getFullPathName();
        default:  return {};
    }
}

juce::String MidiCntrState::CreateDirAppPath (const juce::String& name)
{
    const auto folder = juce::File (GetSystemPath (104)).getParentDirectory().getChildFile (name);
    if (! folder.createDirectory())
        return {};
    return folder.getFullPathName() + juce::File::getSeparatorString();
}

//==================================================================================================
// User bank files and favourites

void MidiCntrState::SaveAllData()
{
    // The arpeggiator presets are only ever read; songs and algorithms are never loaded. A bank
    // that still holds just what its file holds is not written again: every write waits until the
    // disc has the file.
    for (auto type : banksLoadedAtStart)
    {
        const auto* bank = VQ5.getBank (type);
        if (type == OBJ_ARP || bank == nullptr || bank->getObjectType() != type || VQ5.bankMatchesUserFile (type))
            continue;

        const auto file = VQ5Class::userBankFile (type);
        if (VQ5.userFileRefused (type) && file.existsAsFile())
            file.moveFileTo (file.withFileExtension (file.getFileExtension() + ".rejected"));

        if (SaveFiles (bank->GetImage(), file))
            VQ5.noteUserFileWritten (type);
        else
            addFileReport (file.getFileName() + " could not be saved");
    }
}

juce::MemoryBlock MidiCntrState::FavoritesFromBytes (const void* data, size_t size)
{
    juce::MemoryBlock block ((size_t) FavoriteSlot::blockSize, true);
    if (data != nullptr && size > 0)
        block.copyFrom (data, 0, juce::jmin (size, (size_t) FavoriteSlot::blockSize));
    return block;
}

void MidiCntrState::Load_Favorites()
{
    const auto file = FileMan::FavoiritiesFile();
    if (! file.existsAsFile())
    {
        FavoritesBlock = FavoritesFromBytes (nullptr, 0);
        return;
    }

    // Only the 96 bytes of the block are read, whatever the file's length.
    char bytes[FavoriteSlot::blockSize] = {};
    juce::FileInputStream in (file);
    const auto got = in.openedOk() ? in.read (bytes, (int) sizeof (bytes)) : 0;
    FavoritesBlock = FavoritesFromBytes (bytes, (size_t) juce::jmax (0, got));

    if (file.getSize() != FavoriteSlot::blockSize)
        addFileReport ("Favorites file damaged: " + juce::String (file.getSize()) + " bytes instead of "
                       + juce::String (FavoriteSlot::blockSize));
    else
        clearFileReport ("Favorites file damaged");
}

void MidiCntrState::Save_Favorites()
{
    if (FavoritesBlock.getSize() != (size_t) FavoriteSlot::blockSize)
        return;

    if (! SaveFiles (FavoritesBlock, FileMan::FavoiritiesFile()))
        addFileReport ("Favorites could not be saved");
    else
        clearFileReport ("Favorites could not be saved");
}

void MidiCntrState::saveDrumKitArrangement()
{
    if (! SaveFiles (DrumKitBlock, FileMan::ArrangeDrumpad()))
        addFileReport ("Drum pads could not be saved");
}

void MidiCntrState::loadDrumKitArrangement()
{
    // Replaces the block: appending would grow it on every load.
    const auto file = FileMan::ArrangeDrumpad();
    juce::MemoryBlock bytes;
    if (file.existsAsFile() && file.loadFileAsData (bytes))
        DrumKitBlock = std::move (bytes); // (copying an empty file's block would hand memcpy a null pointer)
}

juce::MemoryBlock MidiCntrState::CollectAllData()
{
    return {};
}

juce::MemoryBlock MidiCntrState::FromArrToMem (const juce::Array<juce::uint8>& bytes)
{
    return juce::MemoryBlock (bytes.getRawDataPointer(), (size_t) bytes.size());
}

juce::MemoryBlock MidiCntrState::FromStrToMem (const juce::String& text)
{
    juce::MemoryBlock block;
    for (auto c : text)
    {
        const auto byte = (juce::uint8) c;
        block.append (&byte, 1);
    }
    return block;
}
