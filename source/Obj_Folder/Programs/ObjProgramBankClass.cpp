/*
 * Answers field requests by program id from one shared bank image and announces imported sections
 * to listeners. Common, layer and organ fields sit at fixed payload positions, so they are read
 * through Holder directly. The info and VP blocks must first be located by a walk over the
 * program, which walked() does once and keeps for the following reads. Each import method ends in
 * announce(), which records what changed before it sends the message.
 */
#include "ObjProgramBankClass.h"

#include "ObjProgramEditClass.h"
#include "SubObjLayerClass.h"

ObjProgramBankClass::ObjProgramBankClass()
{
    // The list owns these sixteen objects and deletes them with the bank.
    for (int i = 0; i < 16; ++i)
        VinfoList.add (new VinfoP_Class());
}

ObjProgramBankClass::~ObjProgramBankClass() = default;

//==============================================================================
void ObjProgramBankClass::getObjName (int id, int, juce::MemoryBlock& block) const
{
    block = Holder.GetChunk (id, 0, ProgramLayout::nameLength);
}

bool ObjProgramBankClass::HW7on (int id, int) const
{
    // A program that does not exist reads as 0, which is not the mark, so it counts as a non-organ
    // program.
    return Holder.GetIntU8 (id, ProgramLayout::organStart) == ProgramLayout::organMark;
}

void ObjProgramBankClass::GetCommon (int id, int, juce::MemoryBlock& block) const
{
    block = Holder.GetChunk (id, ProgramLayout::commonStart, ProgramLayout::commonLength);
}

juce::Array<juce::uint8> ObjProgramBankClass::GetCommonU16 (int id, int x) const
{
    juce::MemoryBlock common;
    GetCommon (id, x, common);
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (common.getData()), (int) common.getSize());
}

//==============================================================================
juce::String ObjProgramBankClass::Layer_Name (int id, int, int layer) const
{
    // The name of layer 1 starts at payload byte 249 + 318 + 290 = 857.
    return ProgramLayout::asciiText (
        Holder.GetChunk (id, OF_Layer (id, 0, layer) + SubObjLayerClass::name, SubObjLayerClass::nameLength));
}

int ObjProgramBankClass::Layer_KeyMap_1 (int id, int x, int layer) const
{
    return getLayer_ParameterU16 (id, x, layer, SubObjLayerClass::keyMap1);
}

int ObjProgramBankClass::Layer_Key_Zone_Low (int id, int x, int layer) const
{
    return getLayer_Parameter (id, x, layer, SubObjLayerClass::keyZoneLow);
}

int ObjProgramBankClass::Layer_Key_Zone_High (int id, int x, int layer) const
{
    return getLayer_Parameter (id, x, layer, SubObjLayerClass::keyZoneHigh);
}

int ObjProgramBankClass::Layer_Level (int id, int x, int layer) const
{
    return getLayer_Parameter (id, x, layer, SubObjLayerClass::level);
}

int ObjProgramBankClass::Layer_KeyMap_2 (int id, int x, int layer) const
{
    return getLayer_ParameterU16 (id, x, layer, SubObjLayerClass::keyMap2);
}

int ObjProgramBankClass::Layer_StereoOn (int id, int x, int layer) const
{
    // Bit 5 alone is the stereo flag: 0x20 gives 1 and 0x1F gives 0.
    return (getLayer_ParameterU8 (id, x, layer, SubObjLayerClass::stereoByte) >> 5) & 1;
}

int ObjProgramBankClass::Layer_Velocity_Low (int id, int x, int layer) const
{
    // One byte packs both velocity limits, the low one in bits 0-2 and the high one in bits 3-5. A
    // byte of 58 (binary 111010) gives 2 here and 7 from Layer_Velocity_High.
    return getLayer_ParameterU8 (id, x, layer, SubObjLayerClass::velocityRange) & 7;
}

int ObjProgramBankClass::Layer_Velocity_High (int id, int x, int layer) const
{
    return (getLayer_ParameterU8 (id, x, layer, SubObjLayerClass::velocityRange) >> 3) & 7;
}

void ObjProgramBankClass::GetLayer (int id, int, int layer, juce::MemoryBlock& block) const
{
    block = Holder.GetChunk (id, OF_Layer (id, 0, layer), ProgramLayout::layerSize);
}

void ObjProgramBankClass::SetLayer (int id, int, int layer, const juce::MemoryBlock& block)
{
    Holder.SetChunk (id, OF_Layer (id, 0, layer), block);
}

void ObjProgramBankClass::GetHW7Layer (int id, int, juce::MemoryBlock& block) const
{
    block = Holder.GetChunk (id, ProgramLayout::organStart, ProgramLayout::organLength);
}

//==============================================================================
ObjProgramBankClass::WalkedProgram::WalkedProgram (const juce::MemoryBlock& item)
    : payload ([&item] { EditDataClass bytes; bytes.SetData (item); return bytes; }()), layout (payload)
{
}

std::shared_ptr<const ObjProgramBankClass::WalkedProgram> ObjProgramBankClass::walked (int id) const
{
    // Held through the check, the walk and the copy of the pointer, so two readers cannot replace
    // the kept walk at the same time.
    const std::lock_guard<std::mutex> hold (walkLock);
    // The id alone is not enough to reuse a walk: the edit count reveals a change to the bytes,
    // and the image address and size reveal a different image. A new way of changing the bank must
    // alter one of these, or readers keep getting old offsets.
    if (lastWalk == nullptr || walkedId != id || walkedEdit != Holder.getEditCount() || walkedImage != Holder.getImageData()
        || walkedImageSize != Holder.getImageSize())
    {
        lastWalk = std::make_shared<const WalkedProgram> (Holder.GetItem (id));
        walkedId = id;
        walkedEdit = Holder.getEditCount();
        walkedImage = Holder.getImageData();
        walkedImageSize = Holder.getImageSize();
    }
    // The caller shares ownership, so its walk stays valid even if another thread asks for a
    // different program and replaces lastWalk.
    return lastWalk;
}

void ObjProgramBankClass::GetINFO (int id, int, juce::MemoryBlock& block, bool) const
{
    // One walk is held for the whole call so that the offset, the length and the bytes all belong
    // to the same copy of the program.
    const auto program = walked (id);
    block = program->payload.GetChunk (program->layout.infoOffset(), program->layout.infoLength());
}

void ObjProgramBankClass::GetVPT (int id, int, juce::MemoryBlock& block, bool) const
{
    const auto program = walked (id);
    block = program->payload.GetChunk (program->layout.vpOffset(), program->layout.vpLength());
}

int ObjProgramBankClass::VP_Version_IP (int id, int) const
{
    // The walk's offsets count from the payload start, as Holder's positions do, so they can be
    // used for either.
    return Holder.GetIntU16 (id, walked (id)->layout.infoOffset());
}

int ObjProgramBankClass::VP_Item_Count_IP (int id, int) const
{
    return walked (id)->layout.infoItemCount();
}

int ObjProgramBankClass::VP_Version_VP (int id, int) const
{
    return Holder.GetIntU16 (id, walked (id)->layout.vpOffset());
}

int ObjProgramBankClass::VP_Item_Count_VP (int id, int) const
{
    return walked (id)->layout.vpEntryCount();
}

int ObjProgramBankClass::vpEntryByte (int id, int entry, int byte) const
{
    const auto program = walked (id);
    const auto& layout = program->layout;
    // Holder only keeps a read inside the program, so without this check an entry past the end of
    // the VP block would return bytes that belong to something else.
    if (! juce::isPositiveAndBelow (entry, layout.vpEntryCount()))
        return 0;

    // The entries begin 4 bytes into the block, after its version and count fields.
    return Holder.GetIntU8 (id, layout.vpOffset() + 4 + ProgramLayout::vpEntrySize * entry + byte);
}

juce::String ObjProgramBankClass::VP_ip_String (int id, int, int item) const
{
    const auto program = walked (id);
    return program->layout.infoItemText (program->payload, item);
}

int ObjProgramBankClass::VP_ip_Cnt_No (int id, int, int item) const
{
    const auto start = walked (id)->layout.infoItemStart (item);
    // A negative start means there is no such item. It must be caught before the 2 is added, since
    // -1 + 2 would be position 1, inside the program name.
    return start < 0 ? 0 : Holder.GetIntU16 (id, start + 2);
}

//==============================================================================
int ObjProgramBankClass::member (int id, ProgramLayout::Member m) const
{
    // Several members can share one byte, so the byte is read whole and memberOf picks out the
    // part that m describes.
    return ProgramLayout::memberOf (Holder.GetIntU8 (id, m.position), m);
}

void ObjProgramBankClass::setMember (int id, ProgramLayout::Member m, int v)
{
    // The current byte is merged with the new value so that the other members stored in it keep
    // theirs.
    if (Holder.ItemExists (id))
        Holder.SetInt8 (id, m.position, ProgramLayout::mergeMember (Holder.GetIntU8 (id, m.position), m, v));
}

void ObjProgramBankClass::importLAYER (const juce::MemoryBlock&, int id, int x, int layer, bool notify)
{
    // The layer number itself serves as the change code, which is why the other sections use codes
    // from 32 up.
    announce (id, layer, x, notify);
}

void ObjProgramBankClass::importCOMMON (const juce::MemoryBlock& block, int id, int x, bool notify)
{
    // A block that is too short is not written, though the announcement still goes out; a longer
    // one is cut to 133 bytes so it cannot run on into the organ block. The last byte written,
    // 157, is also the organ mark, so an import can change what HW7on returns.
    if (block.getSize() >= (size_t) ProgramLayout::commonLength)
        Holder.SetChunk (id, ProgramLayout::commonStart, juce::MemoryBlock (block.getData(), ProgramLayout::commonLength));

    announce (id, CHG_PRG_COMMON, x, notify);
}

void ObjProgramBankClass::importINFO (const juce::MemoryBlock&, int id, int x, bool notify)
{
    announce (id, CHG_PRG_INFO, x, notify);
}

void ObjProgramBankClass::importVPT (const juce::MemoryBlock&, int id, int x, bool notify)
{
    announce (id, CHG_PRG_VPT, x, notify);
}

void ObjProgramBankClass::importHW7LAYER (const juce::MemoryBlock&, int id, int x, bool notify)
{
    announce (id, CHG_PRG_HW7LAYER, x, notify);
}

void ObjProgramBankClass::announce (int id, int code, int x, bool notify)
{
    // Listeners hear nothing about a program that does not exist, and the previous code and
    // argument then stay as they were.
    if (! notify || ! exists (id))
        return;

    ObjChangeCode = code;
    ChangeArg = x;
    // Sent last because listeners read both fields when it arrives. Delivery is asynchronous and
    // pending messages are merged, so after several quick imports a listener may see only the
    // latest code and argument.
    sendChangeMessage();
}
