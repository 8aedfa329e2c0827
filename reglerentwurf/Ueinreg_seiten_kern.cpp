// The tuning-rule pages as data: each page's head, fixed text and result rows, and the rows' outcomes.
#include "reglerentwurf/Ueinreg_seiten_kern.h"

#include <algorithm>
#include <cstdio>

#include "plattform/Zahltext.h"
#include "reglerentwurf/Ueinreg_dynkomp_kern.h"

namespace zadov {

// The plain verdict line; rows that name no other text through .stabil show this one.
const std::string text_stabil = "S T A B I L E S    V E R H A L T E N";
// Differs from text_stabil only by an extra blank between "I" and "L". The PI a row of the
// symmetric optimum and the P row of the T-sum rule point to it through .stabil.
const std::string text_stabil_weit = "S T A B I  L E S    V E R H A L T E N";

namespace {

// Catalogue type numbers of the rows these pages install. The dynamic-compensation types used
// further down come from that rule's own header.
constexpr Tbyte typ_p = 2, typ_i = 3, typ_pi_a = 4, typ_pi_b = 5, typ_pdt1_a = 7, typ_pid_b = 9, typ_pid_a = 10,
                typ_pidt1_b = 11, typ_pidt1_c = 22;

// Every value on these pages is printed through this one exponent format with 5 digits, so
// changing it changes all the pages alike.
std::string e5(extended x) { return text_exponent(x, 5); }

// Appends a text in the foreground colour. hoehe stays 0 unless a caller passes a size; the T-sum
// headings pass -14.
void text_setzen(Tseite& s, int x, int y, const std::string& text, int hoehe = 0) {
  s.texte.push_back({x, y, text, farbe_vordergrund, hoehe});
}

// A refused row: only the reason code, with all value lists empty. On every page in this file, the
// codes passed line up in order, from 1, with that row's .rot texts.
Tzeilen_wert verweigert(int grund) { return {grund, {}, {}, {}}; }

// eingang names the input the optimum is designed for; the reference page passes 1 and the
// disturbance page passes 2, and the entry of eingang_name is appended to the fixed title.
std::string bo_titel(int eingang) {
  return "                         REGLER- EINSTELLUNGEN NACH DEM    B E T R A G S -  O P T I M U M    FÜR DIE   " +
         eingang_name[eingang];
}

// The head of the compensation pages: of real poles or of a complex pair, with their authors' line.
Tseiten_kopf dynkomp_kopf(bool reell) {
  return {.titel_x = reell ? 100 : 80,
          .titel = reell ? "REGLER- EINSTELLUNGEN MIT EINER     D Y N A M I S C H E N    K O M P E N S A T I O N      "
                           "REELLER STRECKENPOLE"
                         : "REGLER- EINSTELLUNG DURCH     D Y N A M I S C H E    K O M P E N S A T I O N     EINES "
                           "KONJUGIERT KOMPLEXEN POLPAARES",
          .strich_von = reell ? 97 : 80,
          .strich_bis = reell ? 880 : 925,
          .autor = "AUTOREN : Diese nahe liegende Methode wurde unabhängig voneinander durch mehrere Autoren  "
                   "eingeführt."};
}

// The rows of Chien/Hrones/Reswick and Ziegler/Nichols: P, PI a, and PID b (CHR) or PID a (Ziegler/Nichols).
std::vector<Treihe> kennwert_reihen(bool pid_b) {
  // The three rows sit 85 pixels apart at y 450, 535 and 620. gezeigt lists the parameter numbers
  // printed in the box. The PID b row shows 2, 3 and 4 because chr_werte puts Kr = 1 first, so
  // parameter 1 is never printed.
  return {{.typ = typ_p, .wahl = " P", .y = 450, .gezeigt = {1}},
          {.typ = typ_pi_a, .wahl = " PI a", .y = 535, .gezeigt = {1, 2}},
          pid_b ? Treihe{.typ = typ_pid_b, .wahl = " PID b", .y = 620, .gezeigt = {2, 3, 4}}
                : Treihe{.typ = typ_pid_a, .wahl = " PID a", .y = 620, .gezeigt = {1, 2, 3}}};
}

}  // namespace

// A row with values: reason 0, par in block 6's parameter order, and ablage as the four
// result-store values. std::array fills the missing slots with 0, so {kp, ki} is stored as kp, ki,
// 0, 0.
Tzeilen_wert zeilen_werte(std::vector<extended> par, std::array<extended, 4> ablage) {
  return {0, {}, std::move(par), ablage};
}

// Turns a block of lines into positioned texts. "x y |text|" starts a new text at x, y. A line
// with only blanks before the first "|" appends its text to the previous one, for example "   in
// der linken Halbebene." to the line at 30 145. The text runs from the first to the last "|", so
// inner bars stay.
Tseite seitentext(std::string_view quelle) {
  Tseite s;
  while (!quelle.empty()) {
    // With no newline left, find gives npos; the min turns it into the end of the remaining text.
    const std::size_t ende = std::min(quelle.find('\n'), quelle.size());
    const std::string_view zeile = quelle.substr(0, ende);
    // The +1 drops the newline, and the min keeps the last line, which has no newline, from
    // stepping past the end.
    quelle.remove_prefix(std::min(ende + 1, quelle.size()));
    const std::size_t von = zeile.find('|'), bis = zeile.rfind('|');
    // Skips empty lines, such as the one after each raw string's opening, and any line with fewer
    // than two bars.
    if (von == std::string_view::npos || bis == von) continue;
    const std::string text(zeile.substr(von + 1, bis - von - 1));
    int x = 0, y = 0;
    char rest = 0;
    const std::string ort(zeile.substr(0, von));
    // Exactly two numbers must precede the bar. Anything after them makes sscanf return 3, so the
    // line is neither a new text nor a continuation and is dropped. A continuation before the
    // first text is also dropped.
    if (std::sscanf(ort.c_str(), "%d %d %c", &x, &y, &rest) == 2)
      s.texte.push_back({x, y, text, farbe_vordergrund, 0});
    else if (ort.find_first_not_of(' ') == std::string::npos && !s.texte.empty())
      s.texte.back().text += text;
  }
  return s;
}

// ---- Magnitude optimum ----------------------------------------------------------------------------------------

Tregel_seite bo_w_seite(const std::string&) {
  // Input 1 page with three rows, I, PI b and PID b. Each row carries three red texts in the order
  // of bo_w_werte's reasons: not possible, singular, zero condition broken.
  return {.kopf = {.titel = bo_titel(1), .strich_bis = 821},
          .text = seitentext(R"(
    30 145 |GEEIGNET FÜR REGELSTRECKEN :  Maximal einfaches I- Verhalten,  reelle Polstellen / reelle Nullstellen|
           |   in der linken Halbebene.|
    30 170 |EINSCHRÄNKUNGEN :   1. Enthält die Regelstrecke einen I- Anteil, ist es nicht möglich, einen I- Regler|
           | zu dimensionieren.|
    170 185 |In diesem Fall erhält der Regler- Parameter  Ki  sowohl im PI b- als auch im PID b- Regler den Wert|
            | Null.|
    170 210 |2. Die Regelstrecke muss abhängig vom Typ des Reglers einen minimalen Grad n besitzen:|
    170 225 |a.) Für den I- Regler nötig  :  n >= 1.      b.) Für den  PI b- Regler nötig  :  n >= 2.     c.) Für|
            | den PID b- Regler nötig  :  n >= 3|
    170 250 |3. Die größte Zeitkonstante der Nullstellen  To  muss im Vergleich zu den Zeitkonstanten der Polstellen|
            |  T1 >= T2 >= T3 >=T4 ...  klein sein:|
    170 265 |a.) Beim I- Regler  :  To < T1                   b.) Beim PI b- Regler  :  To < T2|
            |                   c.) Beim PID b- Regler  :  To < T3|
    30 320 |ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :|
    30 340 |Mit dieser Dimensionierung wird die Bandbreite des geschlossenen Regelkreises soweit als möglich erhöht.|
    30 360 |Dies gelingt umso besser, je größer die Zahl der Regler- Parameter ist.|
    30 380 |Es wird ein monoton fallender Betrags- Frequenzgang erreicht, der bis zu möglichst hohen Frequenzen nahe|
           | dem  Wert 1  d.h.  bei  0 dB   bleibt.|
    30 400 |Die vergrößerte Bandbreite erhöht die Regelgeschwindigkeit und reduziert das maximale Überschwingen in|
           | der Führungs- Sprungantwort.|
)"),
          .reihen = {{.typ = typ_i, .wahl = " I", .y = 450, .gezeigt = {1},
                      .rot = {"Hier ist   KEIN  I - REGLER  MÖGLICH ! [ Regelstrecke mit I -  Anteil ]",
                              "Hier ist   KEIN  I - REGLER  BERECHENBAR ! [ Bestimmungsgleichung singulär ]",
                              "Hier ist   KEIN  I - REGLER  ANWENDBAR ! [ 3 a.) verletzt :  To >= T1 ]"}},
                     {.typ = typ_pi_b, .wahl = " PI b", .y = 535, .kr = "Kr = 1.000", .gezeigt = {2, 3},
                      .rot = {"Hier ist   KEIN  PI b - REGLER  MÖGLICH,  da der Grad der Strecke < 2 ist.",
                              "Hier ist   KEIN  PI b - REGLER  BERECHENBAR ! [ Gleichungssystem singulär ]",
                              "Hier ist   KEIN  PI b - REGLER  ANWENDBAR ! [ 3 b.) verletzt :  To >= T2 ]"}},
                     {.typ = typ_pid_b, .wahl = " PID b", .y = 620, .kr = "Kr = 1.000", .gezeigt = {2, 3, 4},
                      .rot = {"Hier ist   KEIN  PID b - REGLER  MÖGLICH,  da der Grad der Strecke < 3 ist.",
                              "Hier ist   KEIN  PID b - REGLER  BERECHENBAR ! [ Gleichungssystem singulär ]",
                              "Hier ist   KEIN  PID b - REGLER  ANWENDBAR ! [ 3 c.) verletzt :  To >= T3 ]"}}}};
}

std::vector<Tzeilen_wert> bo_w_werte(const Tbo_zeilen& z) {
  return {!z.i_moeglich            ? verweigert(1)
          : z.i_singulaer          ? verweigert(2)
          : z.i_nullstelle_langsam ? verweigert(3)
                                   : zeilen_werte({z.ki1}, {0, z.ki1}),
          !z.pi_moeglich            ? verweigert(1)
          : z.pi_singulaer          ? verweigert(2)
          : z.pi_nullstelle_langsam ? verweigert(3)
                                    : zeilen_werte({1, z.kp2, z.ki2}, {z.kp2, z.ki2}),
          !z.pid_moeglich            ? verweigert(1)
          : z.pid_singulaer          ? verweigert(2)
          : z.pid_nullstelle_langsam ? verweigert(3)
                                     : zeilen_werte({1, z.kp3, z.ki3, z.kd3}, {z.kp3, z.ki3, z.kd3})};
}

// Input 2 page, marked as not for reference behaviour. Row 1 has two red texts, the I-part one and
// a general one; rows 2 and 3 have only the general text built from nicht.
Tregel_seite bo_z_seite(const std::string&) {
  const std::string nicht = "Bei der vorliegenden Regelstrecke ist   KEIN  ";
  return {.kopf = {.titel = bo_titel(2), .strich_bis = 821, .fuer_fuehrung = false},
          .text = seitentext(R"(
    30 145 |EIGNUNG NUR FÜR REGELSTRECKEN :  Mit monoton fallendem Betragsverlauf, ohne Nullstellen im Endlichen|
    265 160 |mit  reellen Polstellen  in der linken Halbebene.|
    30 195 |EINSCHRÄNKUNGEN : Die Regelstrecke muss abhängig vom Typ des Reglers einen minimalen Grad n besitzen.|
    170 210 |a.) Für den I- Regler nötig  : n >= 1.      b.) Für den  PI b- Regler nötig  : n >= 3.      c.) Für den|
            | PID b- Regler nötig : n >=3|
    30 245 |ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :|
    30 265 |Mit dieser Dimensionierung wird die Bandbreite des geschlossenen Regelkreises soweit als möglich erhöht.|
    30 280 |Dies gelingt umso besser, je mehr Parameter der Regler besitzt.|
    30 300 |Es wird ein Betrags- Frequenzgang angestrebt, der bis zu möglichst hohen Frequenzen eine Steigung von +|
           | 20 dB / Dekade besitzt.|
    30 315 |Die maximierte Bandbreite erhöht die Regelgeschwindigkeit und führt zu einem geringen maximalen|
           | Regelfehler in der Stör- Sprungantwort.|
    30 330 |Diese Sprungantwort ist recht gut gedämpft und das Unterschwingen fällt relativ klein aus.|
)"),
          .reihen = {{.typ = typ_i, .wahl = " I", .y = 450, .gezeigt = {1},
                      .rot = {"Hier ist   KEIN  I - REGLER  MÖGLICH ! [ Regelstrecke mit I -  Anteil ]",
                              nicht + "I - REGLER  MÖGLICH !"}},
                     {.typ = typ_pi_b, .wahl = " PI b", .y = 535, .kr = "Kr = 1.000", .gezeigt = {2, 3},
                      .rot = {nicht + "PI b - REGLER  MÖGLICH !"}},
                     {.typ = typ_pid_b, .wahl = "PID b", .y = 620, .kr = "Kr = 1.000", .gezeigt = {2, 3, 4},
                      .rot = {nicht + "PID b - REGLER  MÖGLICH !"}}}};
}

// A row that is not valid gets reason 1. Row 1 alone distinguishes the plant's I-part (reason 1)
// from every other refusal (reason 2).
std::vector<Tzeilen_wert> bo_z_werte(const Tbo_z_zeilen& z) {
  return {z.i_gueltig ? zeilen_werte({z.ki1}, {0, z.ki1}) : verweigert(z.i_anteil ? 1 : 2),
          z.pi_gueltig ? zeilen_werte({1, z.kp2, z.ki2}, {z.kp2, z.ki2}) : verweigert(1),
          z.pid_gueltig ? zeilen_werte({1, z.kp3, z.ki3, z.kd3}, {z.kp3, z.ki3, z.kd3}) : verweigert(1)};
}

// ---- Chien/Hrones/Reswick and Ziegler/Nichols -----------------------------------------------------------------

Tregel_seite chr_seite(const std::string& regel) {
  // The key decides strong or weak damping and reference or disturbance. The underline ends at 879
  // or 916, plus 23 for weak damping; a weak reference key thus ends at 939.
  const Tchr_faktoren f = chr_faktoren(regel);
  const std::string daempfung = f.stark ? "    FÜR  STÄRKER  GEDÄMPFTES " : "    FÜR  SCHWÄCHER  GEDÄMPFTES ";
  return {.kopf = {.titel_x = 0,
                   .titel = "                         REGLER- EINSTELLUNGEN NACH     CHIEN / HRONES / RESWICK" +
                            daempfung + (f.stoerung ? "STÖR- VERHALTEN" : "FÜHRUNGS- VERHALTEN"),
                   .strich_von = 97, .strich_bis = (f.stoerung ? 879 : 916) + (f.stark ? 0 : 23),
                   .fuer_fuehrung = !f.stoerung,
                   .autor = "Nach K. L. Chien, J. A. Hrones und J. B. Reswick ( 1952 )"},
          .text = seitentext(R"(
    30 145 |GEEIGNET FÜR REGELSTRECKEN :  Nur für aperiodische Strecken mit Ausgleich.|
    30 170 |EINSCHRÄNKUNGEN :    Der Grad der Regelstrecke n muss  >= 2  sein.|
    30 190 |ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :|
    30 210 |Aus der Einheits- Sprungantwort  [ ESA ]  der Regelstrecke wird mit der Tangente im  Wendepunkt [ WP ]|
           |  eine ( stark ) vereinfachte Ersatzfunktion ermittelt.|
    30 225 |Die Ersatzfunktion besteht aus einer Totzeit [ genannt Verzugszeit, mit Tu bezeichnet ] und einem PT1-|
           | Glied [ Kennwerte:  Verstärkung K  und  Zeitkonstante ( Ausgleichszeit ) Tg ].|
)"),
          .reihen = kennwert_reihen(true)};
}

// Shows the inflection-tangent substitute values and the formulas of the three rows. With units
// shown the time unit is appended; otherwise fields in mid-line get four blanks instead and the
// line end gets nothing.
Tseite chr_kennwerte_text(const std::string& regel, const Twendetangente& w, const Tchr_zeilen& z) {
  const Tchr_faktoren f = chr_faktoren(regel);
  const bool mit = einheiten_zeigen != 0;
  const std::string u = " " + zeit_einheit;
  Tseite s;
  text_setzen(s, 30, 260, "Ersatzgrössen zur angenäherten Beschreibung des Verhaltens der Regelstrecke:");
  text_setzen(s, 30, 285,
              "Konstante  K = " + e5(w.k) + "       Verzugszeit  Tu =" + e5(w.tu) + (mit ? u : "    ") +
                  "       Ausgleichszeit  Tg =" + e5(w.tg) + (mit ? u : ""));
  text_setzen(s, 30, 305,
              "WP der ESA bei  t =" + e5(w.t_w) + (mit ? u : "    ") + "   d{ESA}/dt|max =" + e5(w.g_max) +
                  (mit ? " 1/" + zeit_einheit : "      ") + "     Wert der ESA im WP = " + e5(w.h_w));
  text_setzen(s, 30, 340, "Berechnung der Regler- Parameter:");
  // Prints the key's Kp factor from chr_faktoren in fixed point, followed by the formula and "=",
  // before the value itself.
  auto kp = [](extended faktor) { return "Kp = " + text_festkomma(faktor, 0, 2) + "·Tg / ( Tu·K ) = "; };
  text_setzen(s, 30, 365, kp(f.p) + e5(z.kp1));
  // The factors of each key as the page prints them, blanks included.
  const bool zs = regel == "chr_z_stark", zw = regel == "chr_z_schwach", ws = regel == "chr_w_stark";
  const std::string tn = zs   ? " ;  Tn = 4.0·Tu = "
                         : zw ? " ;  Tn = 2.3·Tu ="
                         : ws ? " ;  Tn = 1.2·Tg = "
                              : " ;  Tn = 1.0·Tg = ";
  text_setzen(s, 30, 385, kp(f.pi) + e5(z.kp2) + tn + e5(z.tn2) + (mit ? u : ""));
  const std::string ki = zs   ? " ;  Ki = Kp/(2.4·Tu) = "
                         : zw ? " ;  Ki = Kp/( 2.0·Tu ) = "
                         : ws ? " ;  Ki = Kp/(1.0·Tg) = "
                              : " ;  Ki = Kp/(1.35·Tg) = ";
  // The two disturbance keys share the Kd factor 0.42.
  const std::string kd = zs || zw ? " ;  Kd = 0.42·Tu·Kp = " : ws ? " ;  Kd = 0.50·Tu·Kp = " : " ;  Kd = 0.47·Tu·Kp = ";
  // Without units, only the weak disturbance key ends this line with four blanks.
  text_setzen(s, 30, 405,
              kp(f.pid) + e5(z.kp3) + ki + e5(z.ki3) + (mit ? " 1/" + zeit_einheit : "    ") + kd + e5(z.kd3) +
                  (mit ? u : (zw ? "    " : "")));
  return s;
}

// P stores Kp and PI a stores Kp and Tn. PID b installs Kr = 1 before Kp, Ki, Kd but stores only
// those three.
std::vector<Tzeilen_wert> chr_werte(const Tchr_zeilen& z) {
  return {zeilen_werte({z.kp1}, {z.kp1}), zeilen_werte({z.kp2, z.tn2}, {z.kp2, z.tn2}),
          zeilen_werte({1, z.kp3, z.ki3, z.kd3}, {z.kp3, z.ki3, z.kd3})};
}

// kennwert_reihen(false): the third row is PID a, showing parameters 1 to 3, with no Kr.
Tregel_seite zn_seite(const std::string&) {
  return {.kopf = {.titel = "                         REGLER- EINSTELLUNGEN NACH    Z I E G L E R  und  N I C H O L S",
                   .strich_bis = 570, .fuer_fuehrung = false,
                   .autor = "Nach J. G. Ziegler und N. B. Nichols ( 1942 )"},
          .text = seitentext(R"(
    30 145 |GEEIGNET FÜR REGELSTRECKEN :  PTn- Regelstrecken vom Grad  n >= 3.|
    30 170 |EINSCHRÄNKUNGEN :    Keine weiteren.|
    30 195 |ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :|
    30 210 |Durch Variation der Verstärkung  Kp  eines P- Reglers wird der Regelkreis an die Stabilitätsgrenze|
           | gebracht.|
    30 225 |Die dazu erforderliche Verstärkung  Kp_krit  wird für die Reglerdimensionierung ebenso benötigt, wie die|
           | Periodendauer  T_krit  der auftretenden Dauerschwingung.|
    30 240 |Aus diesen beiden Kennwerten lassen sich die Regler- Parameter berechnen.|
    30 260 |ACHTUNG: Die im Vergleich zur Literatur geänderten Faktoren beim PID- Regler ergeben sich durch die|
           | äquivalente Umrechnung in den Typ PID a  !|
)"),
          .reihen = kennwert_reihen(false)};
}

Tseite zn_kennwerte_text(const Tzn_ergebnis& e, const Tzn_zeilen& z) {
  const bool mit = einheiten_zeigen != 0;
  const std::string sec = mit ? " sec" : "";
  Tseite s;
  text_setzen(s, 510, 300, e5(e.kp_krit));
  text_setzen(s, 510, 320, e5(e.t_krit) + (mit ? " " + zeit_einheit : ""));
  text_setzen(s, 30, 360, "    P- REGLER :   Kp = 0.50 · Kp_krit = " + e5(z.kp1));
  text_setzen(s, 30, 380,
              " PI a- REGLER :   Kp = 0.45 · Kp_krit = " + e5(z.kp2) + ";   Tn = 0.83 · T_krit = " + e5(z.tn2) + sec);
  text_setzen(s, 30, 400,
              "PID a- REGLER :   Kp = 0.30 · Kp_krit = " + e5(z.kp3) + ";   Tn = 0.25 · T_krit = " + e5(z.tn3) + sec +
                  ";   Tv = 0.25 · T_krit = " + e5(z.tv3) + sec);
  return s;
}

// The rows are installed and stored in the same order: Kp, Tn and Tv, with no Kr.
std::vector<Tzeilen_wert> zn_werte(const Tzn_zeilen& z) {
  return {zeilen_werte({z.kp1}, {z.kp1}), zeilen_werte({z.kp2, z.tn2}, {z.kp2, z.tn2}),
          zeilen_werte({z.kp3, z.tn3, z.tv3}, {z.kp3, z.tn3, z.tv3})};
}

// ---- Dynamic compensation ---------------------------------------------------------------------------------------

Tregel_seite dynkomp_reell_seite(const std::string&) {
  // Three rows from the compensation header's types; their values come from dynkomp_reell_wert.
  return {.kopf = dynkomp_kopf(true),
          .text = seitentext(R"(
    30 145 |NUR GEEIGNET FÜR REGELSTRECKEN :  Mit maximal einfachem I- Verhalten und einer ausreichend großen Anzahl|
           | reeller Polstellen.|
    30 170 |EINSCHRÄNKUNGEN :    Abhängig vom Zählergrad der Regelstrecke, der Anwesenheit eines I- Anteils und der|
           | Zahl der reellen Polstellen sind u.U. nicht alle Reglertypen verfügbar.|
    30 195 |ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :|
    30 215 |Mit der / den Reglernullstelle(n) wird eine Kompensation der reellen Polstelle(n) mit der größten / den|
           | beiden größten Zeitkonstanten vorgenommen.|
    30 230 |Die Reglerverstärkung kann von Ihnen so gewählt werden, dass der aufgetrennte Regelkreis eine gewisse|
           | Stabilitätsreserve aufweist.|
)"),
          .reihen = {{.typ = typ_dynkomp_pdt1_a, .wahl = " PDT1 a", .y = 450, .gezeigt = {1, 2, 3}},
                     {.typ = typ_dynkomp_pi_a, .wahl = " PI a", .y = 535, .gezeigt = {1, 2}},
                     {.typ = typ_dynkomp_pid_a, .wahl = " PID a", .y = 620, .gezeigt = {1, 2, 3}}}};
}

// A single PID b row at y 565 in a smaller selection area from 440; all four parameters are shown,
// Kr included.
Tregel_seite dynkomp_kompl_seite(const std::string&) {
  return {.kopf = dynkomp_kopf(false),
          .text = seitentext(R"(
    30 145 |EIGNUNG DER METHODE: Nur für schwingungsfähige Regelstrecken mit|
    180 160 |wenigstens einem einfachen konjugiert komplexen Polpaar,|
    180 175 |maximal einfachem I- Verhalten und|
    180 190 |einer ausreichend großen Anzahl reeller Polstellen.|
    30 215 |ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :|
    30 235 |Die konjugiert komplexen Nullstellen des Reglers kompensieren das einfache, konjugiert komplexe Polpaar|
           | der Regelstrecke mit dem geringsten Dämpfungsgrad.|
    30 250 |Die Reglerverstärkung kann von Ihnen so gewählt werden, dass der aufgetrennte Regelkreis eine gewisse|
           | Stabilitätsreserve aufweist.|
)"),
          .wahl_oben = 440,
          .wahl_hoehe = 220,
          // The box of the one row: its four value lines from y 575, the verdict at 590.
          .reihen = {{.typ = typ_dynkomp_pid_b, .wahl = " PID b", .y = 565, .oben = 15, .hoehe = 110, .titel_dy = 25,
                      .formel_dy = 25, .gezeigt = {1, 2, 3, 4}}}};
}

// Takes the largest real time constant, and for row 3 the second largest, from the table
// strecke_analysieren fills in descending order, so the analysis must have run. Row 1 installs kp,
// T1 and 0, and row 2 kp and T1. The store keeps kp, T1, T2, with T2 = 0 except in row 3.
Tzeilen_wert dynkomp_reell_wert(int zeile, extended kp) {
  const extended t1 = strecke_zeitkonstanten[1], t2 = zeile == 3 ? strecke_zeitkonstanten[2] : 0;
  return zeilen_werte(zeile == 1   ? std::vector<extended>{kp, t1, 0}
                      : zeile == 2 ? std::vector<extended>{kp, t1}
                                   : std::vector<extended>{kp, t1, t2},
                      {kp, t1, t2});
}

// PID b with Kr = 1 first; only Kp, Ki and Kd go into the store.
Tzeilen_wert dynkomp_kompl_wert(extended kp, extended ki, extended kd) {
  return zeilen_werte({1, kp, ki, kd}, {kp, ki, kd});
}

// ---- Compensation controller ----

Tregel_seite komp_seite(const std::string&) {
  // Page of the compensation controller: one PIDT1 b row whose degree test is switched off.
  return {.kopf = {.titel_x = 80, .titel = "BERECHNUNG EINES   K O M P E N S A T I O N S  -  R E G L E R S",
                   .strich_von = 77, .strich_bis = 506},
          .text = seitentext(R"(
    30 145 |NUR GEEIGNET FÜR FOLGENDE REGELSTRECKEN :    PT1  oder  PT2.|
    30 170 |EINSCHRÄNKUNGEN :    Keine weiteren.|
    30 195 |ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :|
    30 215 |Die Kennwerte eines  PIDT1 b- Reglers  werden hier so berechnet, dass im Falle einer PT1- Regelstrecke|
           | deren Polstelle durch die Nullstelle des Reglers und|
    30 230 |im Falle einer PT2- Regelstrecke deren Polstellen durch die Nullstellen des Reglers kompensiert werden.|
    30 250 |Für das  FÜHRUNGS- VERHALTEN  wird hier der  APERIODISCHE GRENZFALL  mit einem Doppelpol entsprechend|
           | der wählbaren Zeitkonstante  T   eingestellt.|
)"),
          .wahl_oben = 440,
          .wahl_hoehe = 195,
          // The plant is of degree 2 at most: no degree test.
          .reihen = {{.typ = typ_pidt1_b, .wahl = " PIDT1 b", .y = 530, .hoehe = 100, .formel_x = 110,
                      .formel_dy = 40, .kr = "Kr = 1.000", .kr_dy = 70, .gezeigt = {2, 3, 4, 5}, .werte_dy = 25,
                      .urteil_dy = 40, .grad_pruefen = false}}};
}

// The one row installs Kr = 1, Kp, Ki, Kd, T1 and fills all four store slots with Kp, Ki, Kd, T1.
std::vector<Tzeilen_wert> komp_werte(const Tkomp_regler& r) {
  return {zeilen_werte({1, r.kp, r.ki, r.kd, r.t1}, {r.kp, r.ki, r.kd, r.t1})};
}

// ---- Symmetric optimum ----

Tregel_seite symm_seite(const std::string&) {
  // Two rows, PI a at 535 and PID a at 620, each with the single red text for a time-constant sum
  // of 0.
  return {.kopf = {.titel = "                         REGLER- EINSTELLUNGEN NACH DEM    "
                            "S Y M M E T R I S C H E N   O P T I M U M",
                   .strich_bis = 664, .fuer_fuehrung = false},
          .text = seitentext(R"(
    30 145 |GEEIGNET FÜR REGELSTRECKEN :  PTn- oder ITn- Strecken mit reellen Polstellen.|
    30 170 |EINSCHRÄNKUNGEN :   1. Bei Regelstrecken mit einer großen Zeitkonstante T1 und mehreren kleinen|
           | Zeitkonstanten T2, T3, T4, ..... |
    170 185 |ergibt sich bei einem PI a- Regler meist nur unter der Bedingung   T1 > 4 · ( T2 + T3 + T4 + .... )|
            |  eine sinnvolle Dimensionierung.|
    170 205 |2. Bei Regelstrecken mit zwei großen Zeitkonstante T1, T2 und mehreren kleinen Zeitkonstanten T3, T4,|
            | T5, ..... |
    170 220 |ergibt sich bei einem PID a- Regler meist nur unter der Bedingung   T1 > T2 > 8 · ( T3 + T4 + T5 + ....|
            | )  eine sinnvolle Dimensionierung.|
    30 245 |ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :|
    30 260 |Bei dieser Dimensionierung erfolgt keine Polkompensation der Regelstrecke durch die Nullstelle(n) des|
           | Reglers.|
    30 275 |Man platziert statt dessen die Nullstelle(n) geometrisch symmetrisch zwischen der/den Polstelle(n), die|
           | die große(n) Zeitkonstante(n) verursachen|
    30 290 |und der Gruppe der Polstellen, die zu den kleinen Zeitkonstanten führen.|
)"),
          .wahl_oben = 425,
          .wahl_hoehe = 265,
          .reihen = {{.typ = typ_pi_a, .wahl = " PI a", .y = 535, .gezeigt = {1, 2}, .stabil = &text_stabil_weit,
                      .rot = {"Hier ist   KEIN  PI a - REGLER  BERECHENBAR ! [ Summe der Zeitkonstanten = 0 ]"}},
                     {.typ = typ_pid_a, .wahl = " PID a", .y = 620, .gezeigt = {1, 2, 3},
                      .rot = {"Hier ist   KEIN  PID a - REGLER  BERECHENBAR ! [ Summe der Zeitkonstanten = 0 ]"}}}};
}

// An invalid row always gets reason 1, which is that row's only red text.
std::vector<Tzeilen_wert> symm_werte(const Tsymm_opt_zeilen& z) {
  return {z.pi_gueltig ? zeilen_werte({z.kp1, z.tn1}, {z.kp1, z.tn1}) : verweigert(1),
          z.pid_gueltig ? zeilen_werte({z.kp2, z.tn2, z.tv2}, {z.kp2, z.tn2, z.tv2}) : verweigert(1)};
}

// ---- T-sum rule ----

Tregel_seite tsumme_seite(const std::string& regel) {
  // Only the key "tsumme_schnell" gives the fast page; every other key gets the normal one.
  const bool schnell = regel == "tsumme_schnell";
  // The selection area starts at 425 for the fast page or 260 for the normal one. With heights 265
  // and 430, both end at 690.
  Tregel_seite s = {
      .kopf = {.titel_x = 149, .titel = std::string("REGLER - EINSTELLUNGEN  NACH     DER  T - SUMMEN - REGEL ") +
                        (schnell ? "    FÜR  SCHNELLES  EINSTELLEN" : "    FÜR  NORMALES  EINSTELLEN"),
               .strich_von = 147, .strich_bis = schnell ? 722 : 716,
               .autor = "Regler- Parameter aus der Summenzeitkonstante und der Verstärkung der Regelstrecke",
               .hoch = 10, .titel_hoehe = -12},
      .text = seitentext(std::string(schnell ? "30 135 |GEEIGNETE REGELSTRECKEN :  Stabile, aperiodische Strecken mit "
                                               "Ausgleich und ähnliches Verhalten wie Grad  1 oder 2.|"
                                             : "30 135 |GEEIGNETE REGELSTRECKEN :  Stabile, aperiodische Strecken mit "
                                               "Ausgleich vom Grad  n >= 2.|") +
                         R"(
    30 155 |ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :|
    30 170 |Aus der Übertragungs- Funktion der Regelstrecke wird die  "Summenzeitkonstante"  T ges   berechnet gemäß|
           |   T ges = Summe [ T pol i ] - Summe [ T null j ]|
    30 185 |mit   T pol i = Zeitkonstante der Polstelle i  ;   T null j = Zeitkonstante der Nullstelle j    und die|
           |   Konstante  K    ermittelt.|
)"),
      .wahl_oben = schnell ? 425 : 260,
      .wahl_hoehe = schnell ? 265 : 430};
  // The rows of the normal (P, PDT1 a, PI a, PIDT1 c) or the fast rule (PI a, PIDT1 c), 80 pixels apart.
  if (!schnell) {
    // The rows take no y here; the loop below sets it for all of them.
    s.reihen.push_back({.typ = typ_p, .wahl = " P", .gezeigt = {1}, .stabil = &text_stabil_weit});
    s.reihen.push_back({.typ = typ_pdt1_a, .wahl = " PDT1 a", .gezeigt = {1, 2, 3}});
  }
  s.reihen.push_back({.typ = typ_pi_a, .wahl = " PI a", .gezeigt = {1, 2}});
  s.reihen.push_back({.typ = typ_pidt1_c, .wahl = " PIDT1 c", .hoehe = 85, .formel_dy = 25,
                      .gezeigt = {1, 2, 3, 4, 5}, .werte_dy = 5, .urteil_dy = 30});
  // Rows are placed 80 pixels apart. Normal gives 365, 445, 525 and 605; fast gives 525 and 605,
  // so PI a and PIDT1 c stand at the same height on both pages.
  int y = schnell ? 525 : 365;
  for (Treihe& r : s.reihen) {
    r.y = y;
    r.titel_weit = true;
    y += 80;
  }
  return s;
}

// Fast or normal is taken from z.anzahl, not from the key. name(k) reads the page's k-th row, so
// the page must have at least z.anzahl rows. n-1 and n are the PI a and PIDT1 c rows on both
// pages: rows 3 and 4 when normal, 1 and 2 when fast.
Tseite tsumme_kennwerte_text(const Tregel_seite& seite, const Ttsumme_zeilen& z) {
  const bool schnell = z.anzahl == 2;
  const std::string u = einheiten_zeigen ? " " + zeit_einheit : "";
  auto name = [&seite](int k) {
    return typ_katalog[seite.reihen[static_cast<std::size_t>(k - 1)].typ].typ + "-REGLER:";
  };
  const int n = z.anzahl;
  Tseite s;
  text_setzen(s, 30, 205,
              "KENNGRÖSSEN  DER  REGELSTRECKE :  Konstante  K = " + e5(z.k) +
                  "      Summenzeitkonstante  T ges = " + e5(z.t_ges) + u,
              -14);
  // On the fast page the heading moves down to 245, since the P and PDT1 a lines at 250 and 270
  // are not printed.
  text_setzen(s, 30, schnell ? 245 : 225, "BERECHNUNG  DER  REGLER-PARAMETER :", -14);
  if (!schnell) {
    text_setzen(s, 30, 250, name(1));
    text_setzen(s, 140, 250, "Kp = 1/K = " + e5(z.p1[1]));
    text_setzen(s, 30, 270, name(2));
    text_setzen(s, 140, 270, "Kp = 1/K = " + e5(z.p1[2]) + ";");
    text_setzen(s, 310, 270, "Tv = 0.333·T ges = " + e5(z.p2[2]) + u);
    // The PDT1 a row's T1 is printed as 0, matching the 0 that tsumme_werte installs for it.
    text_setzen(s, 590, 270, "T1 = " + e5(0) + u);
  }
  text_setzen(s, 30, 290, name(n - 1));
  text_setzen(s, 140, 290, (schnell ? "Kp = 1/K = " : "Kp = 0.5/K = ") + e5(z.p1[n - 1]) + ";");
  text_setzen(s, 310, 290, (schnell ? "Tn = 0.700·T ges = " : "Tn = 0.500·T ges = ") + e5(z.p2[n - 1]) + u);
  text_setzen(s, 30, 310, name(n));
  text_setzen(s, 140, 310, (schnell ? "Kr = 2/K = " : "Kr = 1/K = ") + e5(z.p1[n]) + ";");
  text_setzen(s, 310, 310, (schnell ? "Tn = 0.800·T ges = " : "Tn = 0.660·T ges = ") + e5(z.p2[n]) + u + " = 1/Ki ;");
  text_setzen(s, 590, 310, (schnell ? "Tv = Kd = 0.194·T ges = " : "Tv = 0.167·T ges = ") + e5(z.p3[n]) + u + " = Kd");
  // T1 is computed here from the stored Tv, as Tv / 5, the same way tsumme_werte installs it.
  text_setzen(s, 590, 330, "T1 = Tv / 5 = " + e5(z.p3[n] / 5) + u);
  return s;
}

std::vector<Tzeilen_wert> tsumme_werte(const Ttsumme_zeilen& z, const Tregel_seite& seite) {
  std::vector<Tzeilen_wert> w;
  for (int k = 1; k <= z.anzahl && k <= static_cast<int>(seite.reihen.size()); ++k) {
    const extended p1 = z.p1[k], p2 = z.p2[k], p3 = z.p3[k];
    const Tbyte typ = seite.reihen[static_cast<std::size_t>(k - 1)].typ;
    w.push_back(zeilen_werte(typ == typ_p        ? std::vector<extended>{p1}
                             : typ == typ_pdt1_a ? std::vector<extended>{p1, p2, 0}
                             : typ == typ_pi_a   ? std::vector<extended>{p1, p2}
                                                 : std::vector<extended>{p1, 1, 1 / p2, p3, p3 / 5},
                             {p1, p2, p3}));
  }
  return w;
}

}  // namespace zadov
