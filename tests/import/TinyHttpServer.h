// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

// A small HTTP server on 127.0.0.1 for the fetch tests. It answers each
// request by its path: "/page" a recipe page, "/redirect" (to "/cookie",
// which sets a cookie and sends on to "/page"), "/loop" to itself,
// "/missing" 404, "/image" a picture, "/declared-huge" a length of 100 MB,
// "/forever" and "/trickle" a page without end, fast or a byte at a time;
// "/silent" never answers. What it was asked is kept.
class TinyHttpServer : public QTcpServer {
public:
    // The page of "/page", in ISO-8859-1.
    static inline const QByteArray Recipe =
        "<html><head><script type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":"
        "\"Cr\xE8me\",\"recipeIngredient\":[\"cream\"]}</script></head><body></body></html>";

    TinyHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
        listen(QHostAddress::LocalHost);
    }
    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path));
    }
    QList<QByteArray> requests;

private:
    void read(QTcpSocket* socket)
    {
        QByteArray& pending = buffers_[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        requests.append(pending);
        const QByteArray path = pending.split(' ').value(1);
        pending.clear();
        answer(socket, path);
    }
    static void send(QTcpSocket* socket, const QByteArray& status, const QByteArray& headers,
                     const QByteArray& body)
    {
        socket->write("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
    void answer(QTcpSocket* socket, const QByteArray& path)
    {
        if (path == "/page") {
            send(socket, "200 OK", "Content-Type: text/html; charset=ISO-8859-1\r\n", Recipe);
        } else if (path == "/redirect") {
            send(socket, "302 Found", "Location: /cookie\r\n", QByteArray());
        } else if (path == "/cookie") {
            send(socket, "302 Found", "Set-Cookie: id=1; Path=/\r\nLocation: /page\r\n",
                 QByteArray());
        } else if (path == "/loop") {
            send(socket, "302 Found", "Location: /loop\r\n", QByteArray());
        } else if (path == "/missing") {
            send(socket, "404 Not Found", "Content-Type: text/html\r\n", "<p>gone</p>");
        } else if (path == "/image") {
            send(socket, "200 OK", "Content-Type: image/png\r\n", "\x89PNG");
        } else if (path == "/declared-huge") {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                          "Content-Length: 104857600\r\n\r\n<html>");
        } else if (path == "/forever" || path == "/trickle") {
            // No length: the page goes on until the reader stops.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html>");
            const QByteArray block(path == "/forever" ? 1 << 20 : 1, ' ');
            connect(socket, &QTcpSocket::bytesWritten, socket, [socket, block] {
                if (socket->bytesToWrite() == 0 && socket->state() == QTcpSocket::ConnectedState)
                    socket->write(block);
            });
        } // "/silent" never answers
    }
    QHash<QTcpSocket*, QByteArray> buffers_;
};
