#include "db/Savepoint.h"

#include "db/Statement.h"

namespace {
int nextNumber() {
  static int n = 0;
  return ++n;
}
}  // namespace

Savepoint::Savepoint(Connection& connection)
    : connection_(connection), name_(QStringLiteral("ORBE_STEP_%1").arg(nextNumber())) {
  Statement(connection_, QStringLiteral("SAVEPOINT ") + name_).execute();
}

Savepoint::~Savepoint() {
  if (!open_) return;
  // Unwinding from the step's error: that error is the one to report, so a
  // failure here (a connection already gone) is left unsaid.
  try {
    Statement(connection_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + name_).execute();
    Statement(connection_, QStringLiteral("RELEASE SAVEPOINT ") + name_).execute();
  } catch (...) {
  }
}

void Savepoint::release() {
  if (!open_) return;
  open_ = false;
  Statement(connection_, QStringLiteral("RELEASE SAVEPOINT ") + name_).execute();
}
