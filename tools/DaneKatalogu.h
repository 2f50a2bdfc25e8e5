#pragma once
// What an installed data folder holds besides the database: the list files
// (the voivodeships filled in), the sample column templates, and for a
// machine-wide folder the group that may use it.
#include <QString>
#include <QStringList>

// The sixteen voivodeships, fixed by law, as the options window keeps the
// list: upper case, in Polish alphabetical order.
QStringList Wojewodztwa();

// Makes the folder (ending with "/") when missing and writes the list files
// and column templates that are missing; existing files are kept. False, with
// the reason in `blad`, when the folder cannot be made.
bool PrzygotujKatalogDanych(const QString& katalog, QString* blad);

// Hands the folder and its files to `grupa`: the folder rwxrws--- (files made
// later inherit the group), the files rw-rw----, and a folder "blokady" for
// the embedded engine's lock files, shared the same way. False, with the
// reason in `blad`, when the group is unknown or a change is refused.
bool UstawGrupe(const QString& katalog, const QString& grupa, QString* blad);
