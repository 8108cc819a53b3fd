#include "support/simultaneouslogins.h"

#include <QElapsedTimer>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

SimultaneousLogins::SimultaneousLogins(const QVector<int> &ports, const QString &school)
    : m_ports(ports), m_school(school)
{
}

QVector<SimultaneousLogins::Login> SimultaneousLogins::run(const QStringList &names,
                                                           const QString &password) const
{
    QVector<Login> logins(names.size());
    Login *const answers = logins.data();
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    QElapsedTimer clock;
    std::vector<std::thread> threads;
    for (int index = 0; index < names.size(); ++index) {
        threads.emplace_back([&, index] {
            const CloudTestClient client(m_ports.at(index % m_ports.size()));
            {
                std::unique_lock<std::mutex> lock(mutex);
                released.wait(lock, [&go] { return go; });
            }
            Login &login = answers[index];
            const QDomElement answer = client.startAnswer(m_school, names.at(index), password);
            login.elapsedMs = clock.elapsed();
            if (answer.tagName() == QLatin1String("startResponse")) {
                login.session.userNum = answer.attribute(QStringLiteral("userNum")).toInt();
                login.session.id = answer.attribute(QStringLiteral("sessionId"));
            } else {
                login.refusal = answer.text();
            }
        });
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        clock.start();
        go = true;
    }
    released.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    return logins;
}
