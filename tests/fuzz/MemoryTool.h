#pragma once
// The tool box in memory, for the fuzz targets: a ToolPort opened under the name of one of these
// reaches it, with no terminal and no thread in between (installBackend()). Every write reaches the
// tool at once and its answer waits in the port's input before the write returns, so an answer wait
// ends at its first read however short the waits are.
//
// Framing, as the tool on the pseudo-terminal cuts the stream: a tool frame starts with 0xFA and
// carries its length in byte 1 (a length below 4 drops the 0xFA), anything else is a three-byte
// DALI frame; bytes of a write that make no whole frame are dropped, as the tool drops an
// incomplete frame once the line is quiet. Each frame gets the next scripted answer (an empty one
// is silence), or none when the script is used up. With a raw handler, the handler takes every
// byte instead and answers through send().

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

class MemoryTool {
public:
    explicit MemoryTool(const QString &name); // the name ToolPort::open takes
    ~MemoryTool();
    MemoryTool(const MemoryTool &) = delete;
    MemoryTool &operator=(const MemoryTool &) = delete;

    // Makes every ToolPort constructed from now on a port of the memory tools.
    static void installBackend();

    void pushAnswer(const QByteArray &answer);
    void clearAnswers();
    int frameCount() const;
    void clearFrames();

    // Takes the whole input stream (a bootloader); called with the port's lock held, so it may
    // only answer through send().
    void setRawHandler(std::function<void(const QByteArray &)> handler);
    // Bytes toward the program; they wait in the port's input.
    void send(const QByteArray &bytes);

    // The port's side.
    static MemoryTool *named(const QString &name);
    void receive(const QByteArray &bytes);
    QByteArray take(int maxBytes);
    void discard();

private:
    QString m_name;
    mutable QMutex m_lock;
    std::function<void(const QByteArray &)> m_raw;
    QList<QByteArray> m_script;
    int m_frames = 0;
    QByteArray m_toProgram;
};
