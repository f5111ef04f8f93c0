/*
 * Fills in the hooks through which two page slots, the write dialog and the host program-slot
 * dialog, build, show and read their pages. The make hooks take their arguments from the slot's
 * last call and register the view as listener; the other hooks cast the plain component back to
 * the type that make built. A later host program change reaches an open dialog through
 * showHostSlot.
 */
#include "MainComp.h"

#include "UpdHostCont.h"
#include "WriteSnd.h"

//==================================================================================================
// The write dialog and the host program-slot dialog: their slots' hooks

void MainComp::plugDialogs()
{
    write.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        // The slot's last call must already hold the request when this runs.
        const auto& call = view.write.last;
        auto dialog = std::make_unique<WriteSnd> (view.engine, call.kind, call.item, call.channel);
        dialog->addChangeListener (&view);
        return dialog;
    };
    write.show = [] (juce::Component& c, const PageCall& call)
    {
        const auto& a = call.area;
        static_cast<WriteSnd&> (c).ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight(), call.extra);
    };
    // Hands out the address of the dialog's queue, not a copy, so it is valid only while the
    // dialog lives.
    write.queue = [] (juce::Component& c) { return &static_cast<WriteSnd&> (c).messages; };
    write.code = [] (juce::Component& c) { return static_cast<WriteSnd&> (c).kind; };

    hostUpdate.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        const auto slot = view.hostUpdate.last.item;
        auto dialog = std::make_unique<UpdHostCont> (slot, view.engine.Arrangements.Get_Program_Name (slot), view.getWidth(),
                                                     view.getHeight());
        // The view listens to the two buttons themselves, not to change messages as with the write
        // dialog.
        dialog->cancelButton.addListener (&view);
        dialog->okButton.addListener (&view);
        return dialog;
    };
    hostUpdate.show = [] (juce::Component& c, const PageCall& call)
    {
        // Only the area's size is used: one starting at (16, 64) still puts the dialog in the
        // view's corner.
        c.setBounds (0, 0, call.area.getWidth(), call.area.getHeight());
        c.setVisible (true);
    };
    hostUpdate.text = [] (juce::Component& c) { return static_cast<UpdHostCont&> (c).nameField.getText(); };
    hostUpdate.code = [] (juce::Component& c) { return static_cast<UpdHostCont&> (c).slotIndex; };
    hostUpdate.answer = [] (juce::Component& c, NrvBut* button)
    {
        // Both buttons carry id 999: OK answers the slot shown, CANCEL -1.
        auto& dialog = static_cast<UpdHostCont&> (c);
        return button == &dialog.okButton ? dialog.slotIndex : -1;
    };
}

void MainComp::showHostSlot (int slot)
{
    // Both the open flag and an existing dialog are needed; otherwise the change is ignored here.
    if (!engine.HostUpdateFlag)
        return;
    if (auto* dialog = hostUpdate.as<UpdHostCont>())
        dialog->SetPatchIndex (slot, engine.Arrangements.Get_Program_Name (slot));
}
