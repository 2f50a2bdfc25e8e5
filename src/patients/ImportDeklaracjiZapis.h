#pragma once
// How the declarations import writes its lines to PACJENCI: many lines in one
// EXECUTE BLOCK (for each line: the stored declaration dates of the first
// patient with the PESEL, the update of every patient with it, the insert
// when there was none), and, when that statement is refused, each line on its
// own with the three statements of one line, so that the lines that can be
// written are and each refused one keeps the server's own message.
#include "patients/ImportDeklaracjiReguly.h"

#include <QVector>
#include <memory>

class Connection;
class Statement;

namespace ImportDeklaracji {

struct LiniaZapisu {
  const RekordDeklaracji* rekord = nullptr;
  int lekarz = 0;
  // After Zapisz: updated (at least one patient had the PESEL) or added, or
  // refused with the server's message.
  bool zaktualizowana = false;
  bool odrzucona = false;
  QString blad;
};

class ZapisDeklaracji {
 public:
  // Lines written by one statement; its text stays below the server's limit.
  static constexpr int Paczka = 20;

  explicit ZapisDeklaracji(Connection& polaczenie);
  ~ZapisDeklaracji();

  // Writes the lines in their order (at most Paczka). An error other than a
  // refused line (reading the stored dates) is raised.
  void Zapisz(QVector<LiniaZapisu>& linie);

  // The statement for `linii` lines and its parameters, line after line.
  static QString SqlPaczki(int linii);
  static constexpr int ParametrowLinii = 16;

 private:
  void ZapiszPaczke(QVector<LiniaZapisu>& linie);
  void ZapiszLinie(LiniaZapisu& l);

  Connection& c_;
  std::unique_ptr<Statement> pelna_, reszta_;
  std::unique_ptr<Statement> daty_, aktualizacja_, dodanie_;
};

}  // namespace ImportDeklaracji
