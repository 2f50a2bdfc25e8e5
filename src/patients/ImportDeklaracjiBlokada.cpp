/*
 * Guards the declarations import with a row lock held on an attachment of its own. The constructor
 * opens that attachment, locks row 1 of BLOKADA_IMPORTU and records in row 2 who holds it. The
 * destructor closes the attachment, which lets the lock go. When another holder already has row 1,
 * the constructor reads row 2 and throws ImportTrwa with the text from KomunikatImportTrwa, so
 * nothing of the run starts.
 */
#include "patients/ImportDeklaracjiBlokada.h"

#include "db/Statement.h"

QString ImportDeklaracji::KomunikatImportTrwa(const QString& stanowisko, const QString& uzytkownik,
                                              const QDateTime& od) {
  QString kto;
  // The who and since-when part appears only when the workstation is known. An empty workstation
  // leaves kto empty and the message ends at "stanowisku." even if a user or time exists. For
  // example, workstation "REJ2" with no user and a valid time gives ": REJ2, od dd-MM-yyyy HH:mm".
  if (!stanowisko.isEmpty()) {
    kto = QStringLiteral(": ") + stanowisko;
    if (!uzytkownik.isEmpty()) kto += QStringLiteral(" (") + uzytkownik + u')';
    if (od.isValid()) kto += QStringLiteral(", od ") + od.toString(QStringLiteral("dd-MM-yyyy HH:mm"));
  }
  return QStringLiteral("Import listy pacjentów trwa już na innym stanowisku%1.\n"
                        "Nic nie zostało zaimportowane; spróbuj ponownie, gdy tamten import się zakończy.")
      .arg(kto);
}

BlokadaImportu::BlokadaImportu(const Connection& polaczenie) {
  polaczenie_.openLike(polaczenie);
  try {
    Statement blokada(polaczenie_, QStringLiteral("select ID from BLOKADA_IMPORTU where ID = 1 with lock"));
    blokada.execute();
  } catch (const DbError& e) {
    // Only a lock conflict means another holder. Any other database error is rethrown unchanged.
    if (!e.isLockConflict()) throw;
    // Row 2 is read on the same attachment. Null values come back as an empty string or an invalid
    // time, which shortens the message.
    Statement kto(polaczenie_, QStringLiteral("select STANOWISKO, UZYTKOWNIK, OD from BLOKADA_IMPORTU where ID = 2"));
    kto.execute();
    throw ImportTrwa(ImportDeklaracji::KomunikatImportTrwa(kto.value(QStringLiteral("STANOWISKO")).toString(),
                                                           kto.value(QStringLiteral("UZYTKOWNIK")).toString(),
                                                           kto.value(QStringLiteral("OD")).toDateTime()),
                     e.code());
  }
  // Who holds it, committed at once while the lock itself stays.
  Statement kto(polaczenie_, QStringLiteral(
                                 "execute block as begin\n"
                                 "  in autonomous transaction do\n"
                                 "    update BLOKADA_IMPORTU set\n"
                                 "      STANOWISKO = left(rdb$get_context('USER_SESSION', 'ORBE_STANOWISKO'), 63),\n"
                                 "      UZYTKOWNIK = left(rdb$get_context('USER_SESSION', 'ORBE_UZYTKOWNIK'), 63),\n"
                                 "      OD = current_timestamp\n"
                                 "    where ID = 2;\n"
                                 "end"));
  kto.execute();
}

BlokadaImportu::~BlokadaImportu() {
  try {
    polaczenie_.close();
  } catch (...) {
    // The server lets a lock go with its attachment either way.
  }
}
