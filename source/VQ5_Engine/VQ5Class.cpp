/*
 * Owns the program, setup, chain and master objects, loads banks from user files or built-in
 * factory images, and turns parameter values into text and menus. The bankFiles table ties a type
 * to its file, factory image and last id, while getBank maps the same type to the live bank.
 * Preload_Factory_Objects joins the two for one type and notes the bank's edit count after a user
 * file is loaded. bankMatchesUserFile later compares against that count.
 */
#include "VQ5Class.h"

#include "BankFileTags.h"
#include "Factory_Banks_ZQ8.h"
#include "FileMan.h"

namespace
{
    /** A bank that has a user bank file: its file, its factory image and the ids indexed at load. */
    struct BankFileSpec
    {
        int type;
        juce::File (*file)();
        // These are addresses of the image variables, read when a bank loads, so the table does
        // not depend on the order in which static data is initialised.
        const char* const* factoryData;
        const int* factorySize;
        int lastId;
    };

    // Samples have a bank in getBank but no row here, so preloading them returns at once and their
    // user file is an empty File.
    const BankFileSpec bankFiles[] = {
        { OBJ_PROGRAM, &FileMan::DataFileProgram, &Factory_Banks_ZQ8::zq8_program_data_dat, &Factory_Banks_ZQ8::zq8_program_data_datSize, 2048 },
        { OBJ_SETUP, &FileMan::DataFileSetup, &Factory_Banks_ZQ8::zq8_setup_data_dat, &Factory_Banks_ZQ8::zq8_setup_data_datSize, 2048 },
        { OBJ_FXCHAIN, &FileMan::DataFileFXChain, &Factory_Banks_ZQ8::zq8_fx_chain_data_dat, &Factory_Banks_ZQ8::zq8_fx_chain_data_datSize, 8192 },
        { OBJ_KEYMAP, &FileMan::DataFileKeyMap, &Factory_Banks_ZQ8::zq8_keyMap_data_dat, &Factory_Banks_ZQ8::zq8_keyMap_data_datSize, 8192 },
        { OBJ_INTONATION, &FileMan::DataFilePatInt, &Factory_Banks_ZQ8::zq8_pat_int_data_dat, &Factory_Banks_ZQ8::zq8_pat_int_data_datSize, 2560 },
        { OBJ_SHIFTPATTERN, &FileMan::DataFilePatShift, &Factory_Banks_ZQ8::zq8_pat_shift_data_dat, &Factory_Banks_ZQ8::zq8_pat_shift_data_datSize, 2560 },
        { OBJ_VELPATTERN, &FileMan::DataFilePatVel, &Factory_Banks_ZQ8::zq8_pat_vel_data_dat, &Factory_Banks_ZQ8::zq8_pat_vel_data_datSize, 2560 },
        { OBJ_ARP, &FileMan::DataFileArpPreset, &Factory_Banks_ZQ8::zq8_arp_data_dat, &Factory_Banks_ZQ8::zq8_arp_data_datSize, 2047 },
        { OBJ_SONG, &FileMan::DataFileSong, &Factory_Banks_ZQ8::zq8_song_data_dat, &Factory_Banks_ZQ8::zq8_song_data_datSize, 2560 },
        { OBJ_ALG, &FileMan::DataFileAlg, &Factory_Banks_ZQ8::zq8_alg_data_dat, &Factory_Banks_ZQ8::zq8_alg_data_datSize, 2560 },
    };

    const BankFileSpec* specFor (int type)
    {
        for (const auto& spec : bankFiles)
            if (spec.type == type)
                return &spec;
        return nullptr;
    }

    /** True when the image begins with the bank head of its type ("Prog*Bank>" for programs). */
    bool hasHeadOf (int type, const juce::MemoryBlock& image)
    {
        const auto* tags = BankFileTags::forType (type);
        if (tags == nullptr)
            return false;
        const auto head = tags->head();
        // The size test comes first so that memcmp does not read past the end of a short image.
        return image.getSize() >= head.size() && std::memcmp (image.getData(), head.data(), head.size()) == 0;
    }
}

VQ5Class::VQ5Class()
{
    // addChildComponent joins each object to the component tree without making it visible.
    Fifo = std::make_unique<FIFO_Class>();
    addChildComponent (*Fifo);
    ProgramBank = std::make_unique<ObjProgramBankClass>();
    addChildComponent (*ProgramBank);

    for (int channel = 0; channel < 16; ++channel)
    {
        ChannelNumbers.add (1);
        addChildComponent (ProgramEdit.add (new ObjProgramEditClass()));
    }

    SetupBank = std::make_unique<ObjSetupBankClass>();
    addChildComponent (*SetupBank);
    SetupEdit = std::make_unique<ObjMultiClass>();
    addChildComponent (*SetupEdit);
    FXChain = std::make_unique<ObjFXChainClass>();
    addChildComponent (*FXChain);
    Master = std::make_unique<ObjMasterClass>();
    addChildComponent (*Master);
}

VQ5Class::~VQ5Class()
{
    ProgramEdit.clear();
    // This detaches the children without deleting them, because the members still own them.
    removeAllChildren();
}

//==================================================================================================

juce::File VQ5Class::userBankFile (int type)
{
    const auto* spec = specFor (type);
    return spec != nullptr ? spec->file() : juce::File();
}

int VQ5Class::lastIdAtLoad (int type)
{
    const auto* spec = specFor (type);
    return spec != nullptr ? spec->lastId : 0;
}

namespace
{
    juce::MemoryBlock wholeFile (const juce::File& file) { return FileMan::readWholeFile (file); }
}

// These loaders return the file as read, without a test of size or head; Preload_Factory_Objects
// makes those tests itself.
juce::MemoryBlock VQ5Class::Load_DataFileProgram() { return wholeFile (userBankFile (OBJ_PROGRAM)); }
juce::MemoryBlock VQ5Class::Load_DataFileSetup() { return wholeFile (userBankFile (OBJ_SETUP)); }
juce::MemoryBlock VQ5Class::Load_DataFileFXChain() { return wholeFile (userBankFile (OBJ_FXCHAIN)); }
juce::MemoryBlock VQ5Class::Load_DataFileSong() { return wholeFile (userBankFile (OBJ_SONG)); }
juce::MemoryBlock VQ5Class::Load_DataFileKeyMap() { return wholeFile (userBankFile (OBJ_KEYMAP)); }
juce::MemoryBlock VQ5Class::Load_DataFilePatInt() { return wholeFile (userBankFile (OBJ_INTONATION)); }
juce::MemoryBlock VQ5Class::Load_DataFilePatShift() { return wholeFile (userBankFile (OBJ_SHIFTPATTERN)); }
juce::MemoryBlock VQ5Class::Load_DataFilePatVel() { return wholeFile (userBankFile (OBJ_VELPATTERN)); }
juce::MemoryBlock VQ5Class::Load_DataFileArpPreset() { return wholeFile (userBankFile (OBJ_ARP)); }
juce::MemoryBlock VQ5Class::Load_DataFileAlg() { return wholeFile (userBankFile (OBJ_ALG)); }

// Fills one bank from its user file when that passes the size and head tests, otherwise from the
// factory image. A file that reads as empty falls back without a refusal text, while an oversized
// one or one with the wrong head leaves its reason in refusals.
void VQ5Class::Preload_Factory_Objects (int type)
{
    const auto* spec = specFor (type);
    auto* bank = getBank (type);
    if (spec == nullptr || bank == nullptr)
        return;

    const auto file = userBankFile (type);
    // Results of an earlier load are dropped first. After a factory load no edit count is left, so
    // bankMatchesUserFile answers false.
    refusals.remove (type);
    userFileEditCounts.remove (type);

    // A file larger than any bank of its type the program keeps is not read at all.
    juce::MemoryBlock image;
    // A type without tags has no size limit here, but hasHeadOf then refuses any image that is not
    // empty.
    if (const auto* tags = BankFileTags::forType (type); tags != nullptr && file.getSize() > tags->largestFileSize (spec->lastId))
        refusals.set (type, "is larger than a bank of its type can be");
    else
        image = wholeFile (file);

    if (! image.isEmpty() && ! hasHeadOf (type, image))
    {
        refusals.set (type, "is not a bank of its type");
        // Emptying the image sends a refused file down the same factory path as an empty one.
        image.reset();
    }

    // The factory image is built in and never changes: the bank reads it in place.
    if (image.isEmpty())
        bank->loadInPlace (type, *spec->factoryData, (size_t) *spec->factorySize, spec->lastId);
    else
    {
        // The image is given up here and must not be read afterwards. The edit count is noted
        // after the load, so whatever Set_Data does to the count is already part of the reference.
        bank->Set_Data (type, std::move (image), 1, spec->lastId, true);
        noteUserFileWritten (type);
    }
}

bool VQ5Class::bankMatchesUserFile (int type) const
{
    // A match needs a noted edit count, no change of that count since, and a file as long as the
    // bank's image; the contents are not compared. The contains test matters because a missing key
    // reads as 0, which would look like a match for a bank whose count is 0.
    const auto* bank = getBank (type);
    return bank != nullptr && userFileEditCounts.contains (type) && userFileEditCounts[type] == bank->getEditCount() &&
           userBankFile (type).getSize() == (juce::int64)bank->getImageSize();
}

// Call this while the bank and its file agree, because the current edit count becomes the
// reference for bankMatchesUserFile. A type without a bank is ignored.
void VQ5Class::noteUserFileWritten (int type)
{
    if (const auto* bank = getBank (type))
        userFileEditCounts.set (type, bank->getEditCount());
}

DataMBHolderClass* VQ5Class::getBank (int type)
{
    // Casting const away is valid because this overload runs on a non-const object that owns the
    // banks. It keeps the mapping from type to bank in a single switch.
    return const_cast<DataMBHolderClass*> (static_cast<const VQ5Class&> (*this).getBank (type));
}

const DataMBHolderClass* VQ5Class::getBank (int type) const
{
    // The pointers refer to banks held by this object, so callers must not delete them or keep
    // them beyond its lifetime.
    switch (type)
    {
        case OBJ_PROGRAM:      return &ProgramBank->Holder;
        case OBJ_SETUP:        return &SetupBank->getBank();
        case OBJ_FXCHAIN:      return &FXChain->Holder;
        case OBJ_KEYMAP:       return &KeyMap.Holder;
        case OBJ_INTONATION:   return &PatInt.Holder;
        case OBJ_SHIFTPATTERN: return &PatShift.Holder;
        case OBJ_VELPATTERN:   return &PatVel.Holder;
        case OBJ_ARP:          return &Arp.Holder;
        case OBJ_ALG:          return &Alg.Holder;
        case OBJ_SAMPLE:       return &Sample.Holder;
        case OBJ_SONG:         return &Song.Holder;
        default:               return nullptr;
    }
}

void VQ5Class::GetArray (juce::MemoryBlock& source, juce::MemoryBlock& destination, int start, int count)
{
    const auto size = (int) source.getSize();
    const auto from = juce::jlimit (0, size, start);
    // The end is computed in 64 bits so that a large count cannot overflow before it is limited. A
    // negative start shortens the range: with 10 bytes, start -2 and count 5, from is 0 and to is
    // 3, so three bytes are copied. A negative count empties the destination.
    const auto to = (int) juce::jlimit ((juce::int64) from, (juce::int64) size, (juce::int64) start + count);
    if (to > from)
        destination.replaceAll (static_cast<const char*> (source.getData()) + from, (size_t) (to - from));
    else
        destination.reset();
}

//==================================================================================================

juce::String VQ5Class::GetParDes (int displayId, int value) const
{
    // Above 2000 the value is an object id and its name is looked up through a bank; 2000 itself
    // still gives plain value text.
    return displayId > 2000 ? Get_ObjName (displayId, value) : ParDes::valueText (displayId, value);
}

juce::String VQ5Class::Get_ObjName (int displayId, int objectId) const
{
    // The display id determines the object type, and that type's bank is handed over for the
    // lookup. The pointer is null for a type getBank does not know.
    return ParDes::objectValueText (displayId, objectId, getBank (ParDes::objectTypeOfDisplayId (displayId)));
}

juce::PopupMenu VQ5Class::BuildParameterMenu (int displayId, int minimum, int maximum) const
{
    juce::PopupMenu menu;
    // The counter is 64 bits wide so that the loop still ends when maximum is the largest int.
    for (juce::int64 v = minimum; v <= maximum; ++v)
    {
        const auto text = GetParDes (displayId, (int) v);
        if (text != "*/*")
            menu.addItem ((int) v + 1000, text, true, false);
    }
    return menu;
}

int VQ5Class::ParameterMenus (int displayId, int minimum, int maximum)
{
    auto menu = BuildParameterMenu (displayId, minimum, maximum);

    // The look is owned here and outlives the modal menu that uses it.
    const auto look = ParDes::setLAF();
    menu.setLookAndFeel (look.get());
    const auto chosen = menu.showMenu (juce::PopupMenu::Options().withMousePosition());
    // This undoes the offset of BuildParameterMenu. Dismissing the menu returns 0 and so gives
    // -1000, which callers must treat as no choice.
    return chosen - 1000;
}

juce::String VQ5Class::GetModDescriprion (int controllerId)
{
    // The search is linear and does not rely on the ascending order. Block ids repeat every 100:
    // for block n, source 1, depth and source 2 are at 300 + 100 * n plus 4, 6 and 9, so block 2
    // has 504, 506 and 509.
    static const std::pair<int, const char*> sources[] = {
        { 9, "Alt Control" }, { 14, "Delay Control" }, { 17, "Enable" }, { 83, "Cross Fade" },
        { 86, "ASR 1 Trigger" }, { 91, "ASR 2 Trigger" }, { 98, "LFO 1 Rate Control" }, { 103, "LFO 2 Rate Control" },
        { 112, "Function 1 in A" }, { 113, "Function 2 in A" }, { 114, "Function 3 in A" }, { 115, "Function 4 in A" },
        { 116, "Function 1 in B" }, { 117, "Function 2 in B" }, { 118, "Function 3 in B" }, { 119, "Function 4 in B" },
        { 136, "Envelope Cntr Attack" }, { 137, "Envelope Cntr Decay" }, { 138, "Envelope Cntr Release" },
        { 139, "Envelope Cntr Impact" }, { 212, "DSP Source 1 Level" }, { 214, "DSP Depth Cntr Level" },
        { 217, "DSP Source 2 Level" }, { 222, "DSP Source 1 Pitch" }, { 224, "DSP Depth Cntr Pitch" },
        { 227, "DSP Source 2 Pitch" }, { 282, "Layer FX send" }, { 404, "DSP Source 1 Block 1" },
        { 406, "DSP Depth Cntr Block 1" }, { 409, "DSP Source 2 Block 1" }, { 504, "DSP Source 1 Block 2" },
        { 506, "DSP Depth Cntr Block 2" }, { 509, "DSP Source 2 Block 2" }, { 604, "DSP Source 1 Block 3" },
        { 606, "DSP Depth Cntr Block 3" }, { 609, "DSP Source 2 Block 3" }, { 704, "DSP Source 1 Block 4" },
        { 706, "DSP Depth Cntr Block 4" }, { 709, "DSP Source 2 Block 4" },
    };

    for (const auto& [id, text] : sources)
        if (id == controllerId)
            return text;
    // An id outside the table gives an empty string, which cannot be confused with an entry
    // because each one has text.
    return {};
}
