#pragma once
// The declarations import runs on one workstation at a time. For its whole run
// it holds row 1 of BLOKADA_IMPORTU locked (no wait) on an attachment of its
// own, so neither the run's own commits nor anything else on the shared
// transaction lets it go; row 2 says who holds it.
#include "db/Connection.h"
#include "db/DbError.h"

#include <QDateTime>

// The lock is held elsewhere: the message names that workstation when known.
class ImportTrwa : public DbError {
 public:
  using DbError::DbError;
};

namespace ImportDeklaracji {
// The refusal: "Import ... trwa już na innym stanowisku" with who and since
// when (nothing of them when unknown).
QString KomunikatImportTrwa(const QString& stanowisko, const QString& uzytkownik, const QDateTime& od);
}  // namespace ImportDeklaracji

class BlokadaImportu {
 public:
  // Takes the lock on a new attachment opened like `polaczenie`; throws
  // ImportTrwa when another workstation holds it.
  explicit BlokadaImportu(const Connection& polaczenie);
  // Lets the lock go (the attachment rolls back and closes).
  ~BlokadaImportu();
  BlokadaImportu(const BlokadaImportu&) = delete;
  BlokadaImportu& operator=(const BlokadaImportu&) = delete;

 private:
  Connection polaczenie_;
};
