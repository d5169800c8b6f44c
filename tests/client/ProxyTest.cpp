// SPDX-FileCopyrightText: 2026 The Vantelo authors
// SPDX-License-Identifier: MIT

#include "Http/HttpSession.h"
#include "Http/ProxyDirectory.h"
#include "Http/SystemProxy.h"
#include "LoopbackService.h"
#include "TestDeployment.h"

#include <QCoroTask>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Reply = LoopbackService::Reply;

Q_DECLARE_METATYPE(LoopbackService::Reply)

namespace {

const QString unreached = u"failed: The server could not be reached through the proxy server."_s;

/// The system as these tests have it; asked on any thread.
struct System {
    QMutex mutex;
    QByteArray proxy;
    QList<QByteArray> questions;
    bool answers = true;
    QSemaphore held; // released once for each question that waits
};

System &theSystem()
{
    static System system;
    return system;
}

void useProxy(const QByteArray &proxy)
{
    const QMutexLocker locker(&theSystem().mutex);
    theSystem().proxy = proxy;
}

QList<QByteArray> questions()
{
    const QMutexLocker locker(&theSystem().mutex);
    return theSystem().questions;
}

/// The body, or "failed: " and the description. The host is for the proxy to find.
QString outcome(tl::expected<QByteArray, TransferError> result)
{
    return result ? QString::fromUtf8(*result) : u"failed: "_s + result.error().description;
}

QString fetch(const QString &scheme)
{
    return outcome(QCoro::waitFor(HttpSession::shared().data(QUrl(scheme + u"://service.invalid/"_s))));
}

} // namespace

// In place of the system's own.
QByteArray SystemProxy::forServer(const QByteArray &server)
{
    QMutexLocker locker(&theSystem().mutex);
    theSystem().questions.append(server);
    if (!theSystem().answers) {
        locker.unlock();
        theSystem().held.acquire();
        locker.relock();
    }
    return theSystem().proxy;
}

class ProxyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<LoopbackService>();
        useProxy(m_service->origin().toUtf8());
        theSystem().questions.clear();
    }

    void cleanup()
    {
        m_service.reset();
        TestDeployment::setTransferTimeout(30s);
        HttpSession::shared().forgetConnections();
    }

    void aProxyThatHelpsIsNotNoticed()
    {
        QCOMPARE(fetch(u"http"_s), u"{}"_s);
        QCOMPARE(m_service->requests().value(0).target, "http://service.invalid/"_ba);
    }

    void aProxyThatIsGoneIsTold_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("http") << u"http"_s;
        QTest::newRow("https") << u"https"_s;
    }

    void aProxyThatIsGoneIsTold()
    {
        QFETCH(const QString, scheme);
        m_service.reset();
        QCOMPARE(fetch(scheme), unreached);
        useProxy("http://nowhere.invalid:3128");
        QCOMPARE(fetch(scheme), unreached);
        useProxy("socks5h://127.0.0.1:9");
        QCOMPARE(fetch(scheme), unreached);
    }

    void aProxyThatRefusesIsTold_data()
    {
        QTest::addColumn<Reply>("reply");
        for (const int status : {403, 404, 503})
            QTest::addRow("%d", status) << Reply::whole("", status);
        QTest::newRow("garbage") << Reply::raw("garbage\r\n\r\n");
        QTest::newRow("nothing") << Reply::raw("");
    }

    void aProxyThatRefusesIsTold()
    {
        QFETCH(const Reply, reply);
        m_service->answerAll(reply);
        QCOMPARE(fetch(u"https"_s), unreached);
    }

    void aProxyThatAsksForAPasswordIsTold()
    {
        m_service->answerAll(Reply::whole("", 407, "Proxy-Authenticate: Basic realm=\"x\"\r\n"));
        QCOMPARE(fetch(u"https"_s), u"failed: The proxy server asks for a password."_s);
    }

    void aServerWithoutASecureConnectionIsNotBlamedOnTheProxy()
    {
        m_service->answerAll(Reply::raw("HTTP/1.1 200 Connection established\r\n\r\ngarbage\r\n"));
        QCOMPARE(fetch(u"https"_s), u"failed: A secure connection to the server could not be made."_s);
    }

    void aTransferThatBreaksOffIsNotBlamedOnTheProxy()
    {
        m_service->answerAll(Reply::reset());
        QCOMPARE(fetch(u"http"_s), u"failed: The connection was lost."_s);
    }

    void theSystemIsAskedForSchemeHostAndPortAlone()
    {
        const QUrl url(u"http://user:word@service.invalid:81/path?access_token=SECRET#there"_s);
        QCOMPARE(outcome(QCoro::waitFor(HttpSession::shared().data(url))), u"{}"_s);
        QCOMPARE(questions(), QList{"http://service.invalid:81/"_ba});
    }

    void oneAnswerServesTheRequestsOfARefresh()
    {
        fetch(u"http"_s);
        fetch(u"http"_s);
        QCOMPARE(questions().size(), 1);
        HttpSession::shared().forgetConnections();
        fetch(u"http"_s);
        QCOMPARE(questions().size(), 2);
    }

    void aSystemThatDoesNotAnswerTimesOutAndHoldsNothingUp()
    {
        theSystem().answers = false;
        TestDeployment::setTransferTimeout(300ms);
        QCOMPARE(fetch(u"http"_s), u"failed: The request timed out."_s);
        auto task = HttpSession::shared().data(QUrl(u"http://service.invalid/"_s));
        QVERIFY(!task.isReady());
        HttpSession::shared().cancelAll();
        QVERIFY(task.isReady());
        QCOMPARE(questions().size(), 1); // the same one for both
        theSystem().answers = true;
        theSystem().held.release();
        QTRY_COMPARE(fetch(u"http"_s), u"{}"_s);
    }

    void aQuestionThatStaysUnansweredIsAskedAgainEverMoreSeldom()
    {
        theSystem().answers = false;
        ProxyDirectory directory(200ms);
        const QUrl url(u"http://service.invalid/"_s);
        const auto first = directory.proxyFor(url);
        directory.forgetAnswers();
        const auto same = directory.proxyFor(url);
        QTRY_COMPARE(questions().size(), 1);
        QTest::qWait(210); // what passes is what is tried
        const auto second = directory.proxyFor(url);
        QTRY_COMPARE(questions().size(), 2);
        QTest::qWait(210);
        const auto stillSecond = directory.proxyFor(url);
        QTest::qWait(210);
        const auto third = directory.proxyFor(url);
        QTRY_COMPARE(questions().size(), 3);
        theSystem().answers = true;
        theSystem().held.release(3);
        QTRY_VERIFY(first.isFinished() && second.isFinished() && third.isFinished());
        QCOMPARE(questions().size(), 3);
    }

private:
    std::unique_ptr<LoopbackService> m_service;
};

QTEST_GUILESS_MAIN(ProxyTest)
#include "ProxyTest.moc"
