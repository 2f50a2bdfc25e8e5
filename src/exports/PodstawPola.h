#pragma once
// Field placeholders of the CSV exports: "<" name ">" in a template column's
// content is replaced by the value of the exported record's column of that
// name ("." read as "_", letter case ignored). Unknown placeholders stay.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>

// What the placeholders can read from one exported record.
class RekordEksportu {
 public:
  virtual ~RekordEksportu() = default;
  // The value of column `nazwa`, compared without regard to letter case;
  // false when the record has no such column. A QDate value is a DATE column,
  // a QTime value a TIME column.
  virtual bool znajdzPole(const QString& nazwa, QVariant& wartosc) const = 0;
};

struct PoleRekordu {
  QString nazwa;
  QVariant wartosc;
};

// A record held as a plain list of columns.
class ListaPolRekordu : public RekordEksportu {
 public:
  ListaPolRekordu() = default;
  ListaPolRekordu(QList<PoleRekordu> pola) : pola(std::move(pola)) {}
  bool znajdzPole(const QString& nazwa, QVariant& wartosc) const override;

  QList<PoleRekordu> pola;
};

// A column value as cell text: DATE columns as YYYY-MM-DD, TIME columns as
// HH:NN, empty for null, others as text.
QString TekstPola(const QVariant& wartosc);

// The generic rule: every placeholder naming a column of `rekord` gets its value.
// Values put into the cell are never scanned for placeholders again.
QString PodstawPola(const QString& tresc, const RekordEksportu& rekord);

// Visit export cell: "<LP>", "<DATA>" (YYYY-MM-DD) and "<GODZ>" (HH:NN), in exactly
// this letter case, then the generic rule.
QString KomorkaWizyty(const QString& tresc, const RekordEksportu& rekord, int lp, const QDate& data,
                      const QTime& godz);

// Declaration export cell: "<LP>", "<TYP_DEKLARACJI>" and "<DATA_DEKLARACJI>", in
// exactly this letter case, then the generic rule.
QString KomorkaDeklaracji(const QString& tresc, const RekordEksportu& rekord, int lp, int typ,
                          const QDate& dataDeklaracji);

// A template column's content read once for one export: its literal text, the
// export's own placeholders (by number) and the query's columns (by index),
// so that each row's cell is put together without reading the content again.
// The cell is exactly what the rules above give. A content in which one of the
// export's own placeholders stands inside an open "<" (its value could become
// part of a generic placeholder) is worked out by the rules, row by row.
class TrescKomorki {
 public:
  // `wlasne`: the export's own placeholders, in the order the rules replace
  // them (and their values are given); `indeks`: the query column of a name
  // (letter case ignored), -1 when there is none.
  TrescKomorki(const QString& tresc, const QStringList& wlasne, const std::function<int(const QString&)>& indeks);

  // `wartosci`: the own placeholders' values; `pole`: a column's cell text
  // (TekstPola of its value); `rekord`: the same row for the rules.
  QString komorka(const QStringList& wartosci, const std::function<QString(int)>& pole,
                  const RekordEksportu& rekord) const;
  // Whether the own placeholder `i` stands in the content (its value is needed).
  bool uzywa(int i) const { return (uzywane_ >> i) & 1u; }

 private:
  struct Kawalek {
    enum Rodzaj { Tekst, Wlasny, Kolumna } rodzaj;
    QString tekst;
    int numer = -1;  // own placeholder or column index
  };
  QList<Kawalek> kawalki_;
  QString tresc_;
  QStringList wlasne_;
  bool wgRegul_ = false;
  unsigned uzywane_ = 0;
};
