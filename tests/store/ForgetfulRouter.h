/*
 * Puts a real TCP hop between a test's client and a server on this machine, so the test can cut
 * connections the way a router would. The constructor listens on a loopback port the system picks
 * and starts one relay thread that copies bytes both ways for each connection; a test connects to
 * port() instead of the server's port. Other threads reach that thread only through two atomic
 * flags and a byte written to a wake pipe: the destructor raises m_stop, while forget() raises
 * m_forget and waits until the thread lowers it.
 */
#pragma once

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

// Relays TCP connections from the loopback address to a server port, the way a router between
// a station and its server does. forget() drops every connection relayed so far the way a
// router that forgets quiet connections does: the server's end is closed, while the station
// hears nothing until it sends again, and is then refused (a reset). New connections are
// relayed as before.
class ForgetfulRouter
{
public:
    // Binding to port 0 lets the system choose the port, and getsockname reads the choice back. If
    // any step fails, m_port stays 0. If the pipe cannot be made, no thread starts, so port()
    // reports 0.
    explicit ForgetfulRouter(quint16 serverPort)
        : m_serverPort(serverPort)
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        if (bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && listen(m_listener, 8) == 0
            && getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        if (pipe(m_wake) == 0)
            m_thread = std::thread([this] { relay(); });
    }
    // The thread is woken and joined before any descriptor is closed, so it never polls or reads
    // one that is gone.
    ~ForgetfulRouter()
    {
        m_stop = true;
        wake();
        if (m_thread.joinable())
            m_thread.join();
        for (const Route &route : m_routes) {
            close(route.station);
            if (route.server >= 0)
                close(route.server);
        }
        close(m_listener);
        close(m_wake[0]);
        close(m_wake[1]);
    }
    ForgetfulRouter(const ForgetfulRouter &) = delete;
    ForgetfulRouter &operator=(const ForgetfulRouter &) = delete;

    // 0 when the router could not be set up.
    quint16 port() const { return m_thread.joinable() ? m_port : 0; }
    // Returns only after the relay thread has cleared the flag, so each route it held has lost its
    // server end.
    void forget()
    {
        m_forget = true;
        wake();
        while (m_forget)
            std::this_thread::yield();
    }

private:
    // station is the accepted connection from the client, and server is the one to the real
    // server.
    struct Route
    {
        int station;
        int server; // -1 once forgotten
    };

    static sockaddr_in loopback(quint16 port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    void wake() { (void)!write(m_wake[1], "x", 1); }
    // Makes one read of up to 16384 bytes and forwards it whole. It returns false when the sender
    // has closed (read gives 0), on a read error or on a short write; the caller then closes both
    // ends.
    static bool pass(int from, int to)
    {
        char buffer[16384];
        const ssize_t got = read(from, buffer, sizeof buffer);
        return got > 0 && write(to, buffer, size_t(got)) == got;
    }
    void accept()
    {
        // Each accepted client gets its own connection to the server, made synchronously. If
        // either step fails, both descriptors are closed.
        const int station = ::accept(m_listener, nullptr, nullptr);
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(m_serverPort);
        if (station >= 0
            && connect(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            m_routes.push_back({station, server});
            return;
        }
        close(station);
        close(server);
    }
    // Closing with a zero linger time sends a reset instead of an orderly end.
    static void refuse(int station)
    {
        const linger abrupt{1, 0};
        setsockopt(station, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        close(station);
    }
    void relay()
    {
        while (!m_stop) {
            // This is checked at the top of each pass, so a wake from forget() takes effect before
            // the next poll.
            if (m_forget) {
                for (Route &route : m_routes) {
                    if (route.server >= 0)
                        close(std::exchange(route.server, -1));
                }
                m_forget = false;
            }
            // The loops below rely on this layout: index 0 is the wake pipe, 1 the listener, then
            // each route's station and server sit at 2+2i and 3+2i.
            std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Route &route : m_routes) {
                watched.push_back({route.station, POLLIN, 0});
                watched.push_back({route.server, POLLIN, 0}); // a negative descriptor is skipped
            }
            // With no timeout, the thread sleeps until a descriptor or the pipe is ready; a poll
            // error ends the thread.
            if (poll(watched.data(), watched.size(), -1) < 0)
                return;
            // Emptying the pipe keeps the next poll from returning at once.
            if (watched[0].revents) {
                char drained[64];
                (void)!read(m_wake[0], drained, sizeof drained);
            }
            if (watched[1].revents)
                accept();
            std::vector<Route> kept;
            for (size_t i = 0; i < m_routes.size(); ++i) {
                Route route = m_routes[i];
                const short fromStation = watched[2 + 2 * i].revents;
                const short fromServer = watched[3 + 2 * i].revents;
                bool open = true;
                // A forgotten route whose client sends again, or closes, is reset and dropped; its
                // server end is already closed.
                if (fromStation && route.server < 0) {
                    refuse(route.station);
                    continue;
                }
                if (fromStation)
                    open = pass(route.station, route.server);
                if (open && fromServer)
                    open = pass(route.server, route.station);
                if (open) {
                    kept.push_back(route);
                } else {
                    close(route.station);
                    close(route.server);
                }
            }
            m_routes = std::move(kept);
        }
    }

    quint16 m_serverPort;
    quint16 m_port = 0;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::vector<Route> m_routes;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_forget = false;
    std::thread m_thread;
};
