#include "cloud/TimeClient.h"

#include <QLocale>
#include <nlohmann/json.hpp>

#include "cloud/Wire.h"

namespace cloud {

Task<Result<QDateTime>> TimeClient::Fetch() {
    const Response response = co_await _transport.Send({.method = "GET", .url = QUrl(_settings.addresses.time)});
    if (!response.IsSuccess()) co_return wire::ReadAnswer(response).GetError();

    // Date and time are read apart: together they would be read as local time, in which some moments do not exist.
    const QString header = QString::fromLatin1(response.headers.value("date"));
    const QDate date = QLocale::c().toDate(header.section(' ', 0, 3), "ddd, dd MMM yyyy");
    const QTime time = QLocale::c().toTime(header.section(' ', 4), "HH:mm:ss 'GMT'");
    if (!date.isValid() || !time.isValid()) co_return wire::Unreadable("has no readable date header");
    co_return QDateTime(date, time, Qt::UTC);
}

}  // namespace cloud
