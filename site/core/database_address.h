// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Where the site keeps its data: an SQLite file (the default, embedded) or a
// PostgreSQL database shared by several site processes.
//   sqlite:/var/lib/letterama-site/site.db  or a plain path
//   postgresql://user:password@host:5432/dbname
//   postgresql:///dbname?host=/run/postgresql&user=letterama   (a Unix socket folder)
struct DatabaseAddress {
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    QString path;          // SQLite: the database file
    QString host;          // PostgreSQL: a host name or a socket folder; empty for the default
    int port = -1;         // PostgreSQL: -1 for the default
    QString databaseName;  // PostgreSQL
    QString user;
    QString password;
    QString options;       // extra connect options of the Qt SQL driver, ";"-separated

    // The Qt SQL driver that serves this kind of database.
    QString DriverName() const;
    // The address without its password, for messages and logs.
    QString Described() const;

    // Nothing for text that names neither kind.
    static std::optional<DatabaseAddress> Parse(const QString& text);
};
