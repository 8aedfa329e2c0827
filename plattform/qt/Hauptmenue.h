// The main menu of a window: a menu bar inside the window with nested submenus, items found by place and caption.
//
// Public routines: class menue_eintrag (hinzufuegen, trennlinie_hinzufuegen, punkt, anzahl, suchen, titel,
// titel_setzen, symbol_setzen, hat_symbol, hinweis_setzen, hinweis, freigeben, sperren, zeigen, verbergen, ist_frei,
// ist_sichtbar, haken_setzen, hat_haken, ist_untermenue, ausloesen, bei_klick); class hauptmenue (hinzufuegen,
// punkt, anzahl, suchen, pfad, leiste).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QImage;
class QMenu;
class QMenuBar;
class QWidget;

namespace zadov {

class formular;

// One item of the menu: a leaf with a click handler, or a submenu (it becomes one when it gets children).
// Captions are kept exactly as given ("&" is shown as itself).
class menue_eintrag {
 public:
  menue_eintrag(formular* form, QAction* aktion);
  ~menue_eintrag();

  // Appends a child item; the handler runs when the user (or ausloesen) clicks it. The caption "-" makes a
  // separator line, which counts as an item in the places as on the old desktop.
  menue_eintrag& hinzufuegen(const std::string& titel, std::function<void()> bei_klick = {});
  void trennlinie_hinzufuegen() { hinzufuegen("-"); }
  // Child by place (0-based, separators counted) and by caption (nullptr when there is none).
  menue_eintrag& punkt(int i);
  int anzahl() const { return int(kinder_.size()); }
  menue_eintrag* suchen(const std::string& titel);

  std::string titel() const { return titel_; }
  void titel_setzen(const std::string& titel);
  // A small picture shown in place of the caption (a top-level item whose caption is blank); the caption stays
  // the item's name for the program.
  void symbol_setzen(const QImage& bild);
  bool hat_symbol() const;
  // The hint the item shows when the mouse rests on it.
  void hinweis_setzen(const std::string& text);
  std::string hinweis() const;
  void freigeben(bool frei = true);
  void sperren() { freigeben(false); }
  void zeigen(bool sichtbar = true);
  void verbergen() { zeigen(false); }
  bool ist_frei() const;
  bool ist_sichtbar() const;
  void haken_setzen(bool haken);
  bool hat_haken() const;
  bool ist_untermenue() const { return untermenue_ != nullptr; }

  // A click on the item as the user makes it: refused (false) when the item or one of its parents is
  // disabled or hidden, when its window is blocked by a modal window, or when the focused edit's check fails;
  // otherwise the handler runs.
  bool ausloesen();

  std::function<void()> bei_klick;
  QAction* aktion() const { return aktion_; }

 private:
  friend class hauptmenue;
  QMenu* untermenue_holen();

  formular* form_;
  QAction* aktion_;
  QMenu* untermenue_ = nullptr;
  menue_eintrag* eltern_ = nullptr;
  std::string titel_;
  std::vector<std::unique_ptr<menue_eintrag>> kinder_;
};

// The menu bar of a formular (made by formular::menue()).
class hauptmenue {
 public:
  explicit hauptmenue(formular* form);
  ~hauptmenue();

  // Appends a top-level item (a submenu once it has children, else a leaf that acts at once).
  menue_eintrag& hinzufuegen(const std::string& titel, std::function<void()> bei_klick = {});
  menue_eintrag& punkt(int i);
  int anzahl() const { return int(eintraege_.size()); }
  menue_eintrag* suchen(const std::string& titel);
  // The item at the end of a caption path, e.g. {"DATEI", "LADEN"}; nullptr when a caption is missing.
  menue_eintrag* pfad(std::initializer_list<std::string> titel);
  menue_eintrag* pfad(const std::vector<std::string>& titel);

  QMenuBar* leiste() const { return leiste_; }

 private:
  formular* form_;
  QMenuBar* leiste_;
  std::vector<std::unique_ptr<menue_eintrag>> eintraege_;
};

}  // namespace zadov
