#include "db/NamedParams.h"

#include <QRegularExpression>

static bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

static bool isBlock(const QString& sql) {
  static const QRegularExpression block(QStringLiteral("^\\s*EXECUTE\\s+BLOCK\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  return block.match(sql).hasMatch();
}

// A definition (a procedure's or a trigger's body) has no parameters: its
// :name are the body's own variables.
static bool isDefinition(const QString& sql) {
  static const QRegularExpression definition(
      QStringLiteral("^\\s*(?:(?:--[^\\n]*\\n|/\\*.*?\\*/)\\s*)*(?:CREATE|ALTER|RECREATE)\\b"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  return definition.match(sql).hasMatch();
}

NamedSql rewriteNamedParams(const QString& sql) {
  NamedSql out;
  if (isDefinition(sql)) {
    out.sql = sql;
    return out;
  }
  out.sql.reserve(sql.size());
  const qsizetype n = sql.size();
  // In an EXECUTE BLOCK only the header holds parameters: from its AS on,
  // :name is one of the block's own variables.
  const bool block = isBlock(sql);
  int depth = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = sql.at(i);
    if (block) {
      if (c == u'(') ++depth;
      else if (c == u')') --depth;
      else if (depth == 0 && (c == u'A' || c == u'a') && i + 1 < n && (sql.at(i + 1) == u'S' || sql.at(i + 1) == u's') &&
               (i == 0 || !isNameChar(sql.at(i - 1))) && (i + 2 >= n || !isNameChar(sql.at(i + 2)))) {
        out.sql += QStringView(sql).mid(i);
        break;
      }
    }
    if (c == u'\'' || c == u'"') {
      // Copy the quoted text whole; a doubled quote stays inside it.
      qsizetype j = i + 1;
      while (j < n) {
        if (sql.at(j) == c) {
          if (j + 1 < n && sql.at(j + 1) == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      out.sql += sql.mid(i, j - i + 1);
      i = j;
    } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
      qsizetype j = i;
      while (j < n && sql.at(j) != u'\n') ++j;
      out.sql += sql.mid(i, j - i);
      i = j - 1;
    } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
      qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
      j = (j < 0) ? n : j + 2;
      out.sql += sql.mid(i, j - i);
      i = j - 1;
    } else if (c == u':' && i + 1 < n && isNameChar(sql.at(i + 1)) && !(i > 0 && sql.at(i - 1) == u':')) {
      qsizetype j = i + 1;
      while (j < n && isNameChar(sql.at(j))) ++j;
      out.names << sql.mid(i + 1, j - i - 1).toUpper();
      out.sql += u'?';
      i = j - 1;
    } else {
      out.sql += c;
    }
  }
  return out;
}
