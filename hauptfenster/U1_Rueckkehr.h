// The way back to the block diagram, for every window and subsystem: the low header they include in place of
// the main window's, so that a new member of the main window recompiles none of them.
//
// Public routines:
//   zurueck_zum_blockbild      leaves whatever plot or page is active and draws the block diagram
//   blockschaltbild_zeichnen   shows and draws the block-diagram screen (the return point of every page;
//                              defined in Ublockbild)
//   menue_sperren, menue_freigeben   the lock of the main menu's items 0 to 8 while a page waits (defined in
//                              U1_Blockbild_menue)
//   idf_speichern_dialog, idt_speichern_dialog   the slot dialog saving generated identification data
//   ident_speichern_dialog_abbrechen   cancels that dialog when it is open
//   wartende_seite_setzen, wartende_seite_beenden, seite_wartet   the exit of the page that waits with the
//                              menu locked (defined in Ublockbild)
#pragma once

namespace zadov {

// grafik_beenden, then the block diagram with its zones live, the option items shown and the prompt in the
// status bar.
void zurueck_zum_blockbild();

void blockschaltbild_zeichnen();

// Item 9 ("ÜBERSICHTSBILD") stays enabled while the others are locked.
void menue_sperren();
void menue_freigeben();
// Only items 1 to 4 (data set, computation, optimisation, conversions): the root locus waits on the main window.
void menue_teilweise_sperren();

// A page that locks the menu records its exit here; a return to the block diagram that does not come
// through that exit runs it first, so the menu can never stay locked behind the diagram.
using Tseiten_ende = void (*)();
void wartende_seite_setzen(Tseiten_ende ende);
void wartende_seite_beenden();
// A page's exit is recorded and has not run yet.
bool seite_wartet();


// The slot dialog in its save mode for generated identification data (defined in U3_Datensatz): the windows
// that generate such data open it.
void idf_speichern_dialog();
void idt_speichern_dialog();
// Cancels the slot dialog, as its item 00 does, when it is open in one of these two save modes: a page that
// ends leaves no dialog that could still write its data.
void ident_speichern_dialog_abbrechen();

}  // namespace zadov

namespace zadov {

// The slot dialog for reading Bode or step-response identification data, as the identification window's
// "Datensatz laden" opens it (defined in U3_Datensatz).
void idf_lesen_dialog();
void idt_lesen_dialog();

}  // namespace zadov
