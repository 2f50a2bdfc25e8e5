#pragma once
// orbe-admin serwer init / dolacz: what both write on a workstation.
#include "app/StanProgramu.h"

#include <QString>

// Points the data folder's orbe.ini at the database on `host` in `dir` and
// puts the user's login into params.db, writing only what differs. Prints
// what it did; false (with the reason printed) when a file cannot be written.
bool ZapiszStanowisko(const StanProgramu& stan, const QString& host, const QString& dir, const QString& uzytkownik,
                      const QString& haslo);

int PolecenieSerwerInit(QStringList args);
int PolecenieSerwerDolacz(QStringList args);
