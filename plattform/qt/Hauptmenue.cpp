// The main menu: QMenuBar and QMenu items wrapped so that the window's code finds them by place and caption.
#include "plattform/qt/Hauptmenue.h"

#include <QAction>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolTip>
#include <QMenu>
#include <QMenuBar>

#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

namespace {
// Qt reads "&" as a mnemonic marker; the captions are shown exactly as written.
QString anzeige_text(const std::string& titel) {
  // Each "&" is doubled so Qt draws it as itself: "A&B" becomes "A&&B" and shows as A&B, and no
  // caption gets a keyboard mnemonic.
  return QString::fromStdString(titel).replace("&", "&&");
}
}  // namespace

menue_eintrag::menue_eintrag(formular* form, QAction* aktion) : form_(form), aktion_(aktion) {
  // A click in the menu takes the same steps as ausloesen after its checks: nothing for a submenu
  // item, the focused edit's check first, then the handler, then the focus out of a header edit.
  QObject::connect(aktion_, &QAction::triggered, aktion_, [this] {
    if (untermenue_) return;
    if (!eingabe_pruefung_vor_klick(form_, false)) return;
    if (bei_klick) bei_klick();
    if (form_) form_->kopf_fokus_abgeben();
  });
}

menue_eintrag::~menue_eintrag() = default;

QMenu* menue_eintrag::untermenue_holen() {
  if (!untermenue_) {
    // Made on the first child, which is when the item becomes a submenu; the QMenu is parented to
    // the window, while the child items are owned by kinder_.
    untermenue_ = new QMenu(form_);
    aktion_->setMenu(untermenue_);
  }
  return untermenue_;
}

menue_eintrag& menue_eintrag::hinzufuegen(const std::string& titel, std::function<void()> klick) {
  // A separator is stored in kinder_ like any item, so it takes a place: with "LADEN", "-",
  // "ENDE", punkt(2) is ENDE.
  QAction* a = titel == "-" ? untermenue_holen()->addSeparator() : untermenue_holen()->addAction(anzeige_text(titel));
  kinder_.push_back(std::make_unique<menue_eintrag>(form_, a));
  menue_eintrag& e = *kinder_.back();
  e.titel_ = titel;
  // ausloesen walks up eltern_ to check every parent; top-level items keep nullptr here.
  e.eltern_ = this;
  e.bei_klick = std::move(klick);
  return e;
}

// at() throws std::out_of_range for a place outside 0 ... anzahl() - 1.
menue_eintrag& menue_eintrag::punkt(int i) { return *kinder_.at(std::size_t(i)); }

menue_eintrag* menue_eintrag::suchen(const std::string& titel) {
  // The first child with that caption wins, so a duplicate caption can only be reached by place.
  for (auto& k : kinder_)
    if (k->titel_ == titel) return k.get();
  return nullptr;
}

void menue_eintrag::titel_setzen(const std::string& titel) {
  titel_ = titel;
  aktion_->setText(anzeige_text(titel));
}

void menue_eintrag::symbol_setzen(const QImage& bild) {
  aktion_->setIcon(QIcon(QPixmap::fromImage(bild)));
  // A picture can change the bar's height, so the window lays out menu bar and client area again.
  if (form_) form_->anordnen();
}
bool menue_eintrag::hat_symbol() const { return !aktion_->icon().isNull(); }

void menue_eintrag::hinweis_setzen(const std::string& text) { aktion_->setToolTip(QString::fromStdString(text)); }
std::string menue_eintrag::hinweis() const { return aktion_->toolTip().toStdString(); }

void menue_eintrag::freigeben(bool frei) { aktion_->setEnabled(frei); }
void menue_eintrag::zeigen(bool sichtbar) {
  aktion_->setVisible(sichtbar);
  if (form_) form_->anordnen();
}
bool menue_eintrag::ist_frei() const { return aktion_->isEnabled(); }
bool menue_eintrag::ist_sichtbar() const { return aktion_->isVisible(); }

void menue_eintrag::haken_setzen(bool haken) {
  // An item becomes checkable only once a check mark is set; before that hat_haken is false.
  aktion_->setCheckable(true);
  aktion_->setChecked(haken);
}
bool menue_eintrag::hat_haken() const { return aktion_->isChecked(); }

bool menue_eintrag::ausloesen() {
  // Checks from the item up to its top-level parent; any disabled or hidden one refuses the click.
  for (const menue_eintrag* e = this; e; e = e->eltern_)
    if (!e->ist_frei() || !e->ist_sichtbar()) return false;
  if (untermenue_ || aktion_->isSeparator()) return false;
  if (form_ && form_->ist_gesperrt()) return false;
  if (!eingabe_pruefung_vor_klick(form_, false)) return false;
  if (bei_klick) bei_klick();
  if (form_) form_->kopf_fokus_abgeben();
  return true;
}

namespace {
// The menu bar shows the hint of the top-level item under the mouse.
class leisten_hinweise : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::ToolTip) return false;
    auto* leiste = static_cast<QMenuBar*>(o);
    auto* he = static_cast<QHelpEvent*>(e);
    const QAction* a = leiste->actionAt(he->pos());
    // No hint, or a hint equal to the caption: any shown hint is hidden and the event is consumed
    // so the bar shows nothing.
    if (a == nullptr || a->toolTip().isEmpty() || a->toolTip() == a->text()) {
      QToolTip::hideText();
      e->ignore();
      return true;
    }
    // The item's rectangle makes the hint vanish once the mouse leaves that item.
    QToolTip::showText(he->globalPos(), a->toolTip(), leiste, leiste->actionGeometry(const_cast<QAction*>(a)));
    return true;
  }
};
}  // namespace

hauptmenue::hauptmenue(formular* form) : form_(form), leiste_(new QMenuBar(form)) {
  // The bar stays inside the window, so its height is part of the window's layout.
  leiste_->setNativeMenuBar(false);
  leiste_->installEventFilter(new leisten_hinweise(leiste_));
  leiste_->show();
}

hauptmenue::~hauptmenue() = default;

menue_eintrag& hauptmenue::hinzufuegen(const std::string& titel, std::function<void()> klick) {
  QAction* a = leiste_->addAction(anzeige_text(titel));
  eintraege_.push_back(std::make_unique<menue_eintrag>(form_, a));
  menue_eintrag& e = *eintraege_.back();
  e.titel_ = titel;
  e.bei_klick = std::move(klick);
  // A new item can change the bar's height, so the layout is redone.
  form_->anordnen();
  return e;
}

menue_eintrag& hauptmenue::punkt(int i) { return *eintraege_.at(std::size_t(i)); }

menue_eintrag* hauptmenue::suchen(const std::string& titel) {
  for (auto& e : eintraege_)
    if (e->titel_ == titel) return e.get();
  return nullptr;
}

menue_eintrag* hauptmenue::pfad(std::initializer_list<std::string> titel) {
  return pfad(std::vector<std::string>(titel));
}

menue_eintrag* hauptmenue::pfad(const std::vector<std::string>& titel) {
  if (titel.empty()) return nullptr;
  menue_eintrag* e = suchen(titel.front());
  // Each further caption is searched among the children of the item found so far; the walk stops
  // at the first caption not found.
  for (std::size_t i = 1; e && i < titel.size(); ++i) e = e->suchen(titel[i]);
  return e;
}

}  // namespace zadov
