// The minidump writer. It runs in the helper process: it stops every thread
// of the crashed process with ptrace, reads their registers, their stacks
// through /proc/<pid>/mem and the mappings from /proc/<pid>/maps, and writes
// the standard minidump layout (header, stream directory, streams) that
// debuggers read. The crashing thread's registers are the ones captured at the
// fault, not where its handler waits.
#include "Crash.h"
#include "CrashRecord.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cpuid.h>
#include <cstring>
#include <ctime>
#include <elf.h>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/user.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace os {
using crashdetail::CrashRecord;

namespace {

// --- The file format ----------------------------------------------------

constexpr uint32_t kSignature = 0x504d444d; // "MDMP"
constexpr uint32_t kVersion = 0xa793;
constexpr uint32_t kThreadListStream = 3;
constexpr uint32_t kModuleListStream = 4;
constexpr uint32_t kMemoryListStream = 5;
constexpr uint32_t kExceptionStream = 6;
constexpr uint32_t kSystemInfoStream = 7;
constexpr uint32_t kMiscInfoStream = 15;
constexpr uint32_t kLinuxMapsStream = 0x47670009; // the text of /proc/<pid>/maps
constexpr uint16_t kArchitectureAmd64 = 9;
constexpr uint32_t kPlatformLinux = 0x8201;
constexpr uint32_t kContextAmd64 = 0x00100000;
constexpr uint32_t kContextFull = kContextAmd64 | 0x1 /*control*/ | 0x2 /*integer*/ | 0x4 /*segments*/
        | 0x8 /*floating point*/;
constexpr uint32_t kMiscProcessId = 0x1;
constexpr uint32_t kCodeViewElfBuildId = 0x4c457042; // "BpEL": the ELF build id follows
constexpr uint32_t kFixedFileInfoSignature = 0xfeef04bd;

#pragma pack(push, 4)
struct Location {
    uint32_t dataSize = 0;
    uint32_t rva = 0;
};
struct MemoryDescriptor {
    uint64_t startOfMemoryRange = 0;
    Location memory;
};
struct Header {
    uint32_t signature = kSignature;
    uint32_t version = kVersion;
    uint32_t numberOfStreams = 0;
    uint32_t streamDirectoryRva = 0;
    uint32_t checkSum = 0;
    uint32_t timeDateStamp = 0;
    uint64_t flags = 0; // a normal dump
};
struct Directory {
    uint32_t streamType = 0;
    Location location;
};
struct Thread {
    uint32_t threadId = 0;
    uint32_t suspendCount = 0;
    uint32_t priorityClass = 0;
    uint32_t priority = 0;
    uint64_t teb = 0;
    MemoryDescriptor stack;
    Location threadContext;
};
struct Module {
    uint64_t baseOfImage = 0;
    uint32_t sizeOfImage = 0;
    uint32_t checkSum = 0;
    uint32_t timeDateStamp = 0;
    uint32_t moduleNameRva = 0;
    uint32_t versionInfo[13] = {kFixedFileInfoSignature};
    Location cvRecord;
    Location miscRecord;
    uint64_t reserved0 = 0;
    uint64_t reserved1 = 0;
};
struct SystemInfo {
    uint16_t processorArchitecture = kArchitectureAmd64;
    uint16_t processorLevel = 0;
    uint16_t processorRevision = 0;
    uint8_t numberOfProcessors = 0;
    uint8_t productType = 0;
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
    uint32_t platformId = kPlatformLinux;
    uint32_t csdVersionRva = 0;
    uint16_t suiteMask = 0;
    uint16_t reserved2 = 0;
    uint32_t vendorId[3] = {};
    uint32_t versionInformation = 0;
    uint32_t featureInformation = 0;
    uint32_t amdExtendedCpuFeatures = 0;
};
struct ExceptionRecord {
    uint32_t exceptionCode = 0; // the signal
    uint32_t exceptionFlags = 0; // si_code
    uint64_t exceptionRecord = 0;
    uint64_t exceptionAddress = 0;
    uint32_t numberParameters = 0;
    uint32_t unusedAlignment = 0;
    uint64_t exceptionInformation[15] = {};
};
struct ExceptionStream {
    uint32_t threadId = 0;
    uint32_t alignment = 0;
    ExceptionRecord exceptionRecord;
    Location threadContext;
};
struct MiscInfo {
    uint32_t sizeOfInfo = sizeof(MiscInfo);
    uint32_t flags1 = kMiscProcessId;
    uint32_t processId = 0;
    uint32_t processCreateTime = 0;
    uint32_t processUserTime = 0;
    uint32_t processKernelTime = 0;
};
#pragma pack(pop)

struct ContextAmd64 {
    uint64_t pHome[6] = {};
    uint32_t contextFlags = kContextFull;
    uint32_t mxCsr = 0;
    uint16_t segCs = 0, segDs = 0, segEs = 0, segFs = 0, segGs = 0, segSs = 0;
    uint32_t eflags = 0;
    uint64_t dr0 = 0, dr1 = 0, dr2 = 0, dr3 = 0, dr6 = 0, dr7 = 0;
    uint64_t rax = 0, rcx = 0, rdx = 0, rbx = 0, rsp = 0, rbp = 0, rsi = 0, rdi = 0;
    uint64_t r8 = 0, r9 = 0, r10 = 0, r11 = 0, r12 = 0, r13 = 0, r14 = 0, r15 = 0;
    uint64_t rip = 0;
    uint8_t fltSave[512] = {}; // the FXSAVE area
    uint8_t vectorRegister[26 * 16] = {};
    uint64_t vectorControl = 0;
    uint64_t debugControl = 0;
    uint64_t lastBranchToRip = 0, lastBranchFromRip = 0;
    uint64_t lastExceptionToRip = 0, lastExceptionFromRip = 0;
};

static_assert(sizeof(Header) == 32 && sizeof(Directory) == 12 && sizeof(MemoryDescriptor) == 16);
static_assert(sizeof(Thread) == 48 && sizeof(Module) == 108 && sizeof(SystemInfo) == 56);
static_assert(sizeof(ExceptionStream) == 168 && sizeof(MiscInfo) == 24);
static_assert(sizeof(ContextAmd64) == 1232 && offsetof(ContextAmd64, rip) == 248
              && offsetof(ContextAmd64, fltSave) == 256);

// The dump is put together in memory, every piece at a 4-aligned offset (RVA).
class DumpBuffer
{
public:
    uint32_t append(const void *data, size_t size)
    {
        while (m_bytes.size() % 4)
            m_bytes.append('\0');
        const uint32_t rva = uint32_t(m_bytes.size());
        m_bytes.append(static_cast<const char *>(data), int(size));
        return rva;
    }
    template<typename T>
    Location appendValue(const T &value)
    {
        return {uint32_t(sizeof value), append(&value, sizeof value)};
    }
    Location appendBytes(const QByteArray &bytes)
    {
        return {uint32_t(bytes.size()), append(bytes.constData(), size_t(bytes.size()))};
    }
    // A list stream: the 32-bit count, then the entries.
    template<typename T>
    Location appendList(const QVector<T> &entries)
    {
        const uint32_t count = uint32_t(entries.size());
        QByteArray bytes(reinterpret_cast<const char *>(&count), sizeof count);
        bytes.append(reinterpret_cast<const char *>(entries.constData()), entries.size() * int(sizeof(T)));
        return appendBytes(bytes);
    }
    // A length-prefixed UTF-16 text with a terminating null.
    uint32_t appendString(const QString &text)
    {
        const uint32_t length = uint32_t(text.size() * 2);
        const uint32_t rva = append(&length, sizeof length);
        m_bytes.append(reinterpret_cast<const char *>(text.utf16()), int(length));
        m_bytes.append(2, '\0');
        return rva;
    }
    template<typename T>
    void patch(uint32_t rva, const T &value)
    {
        std::memcpy(m_bytes.data() + rva, &value, sizeof value);
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// --- The crashed process ------------------------------------------------

struct Mapping {
    uint64_t start = 0;
    uint64_t end = 0;
    uint64_t offset = 0;
    quint64 inode = 0;
    bool readable = false;
    QByteArray path;
};

QVector<Mapping> parseMaps(const QByteArray &text)
{
    QVector<Mapping> mappings;
    for (const QByteArray &line : text.split('\n')) {
        // start-end perms offset dev inode [path]
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        if (range.size() != 2)
            continue;
        Mapping m;
        m.start = range.at(0).toULongLong(nullptr, 16);
        m.end = range.at(1).toULongLong(nullptr, 16);
        m.readable = fields.at(1).startsWith('r');
        m.offset = fields.at(2).toULongLong(nullptr, 16);
        m.inode = fields.at(4).toULongLong();
        if (fields.size() > 5) {
            // The path is the rest of the line and may hold spaces.
            int column = 0;
            int at = 0;
            while (column < 5 && at < line.size()) {
                while (at < line.size() && line.at(at) != ' ')
                    ++at;
                while (at < line.size() && line.at(at) == ' ')
                    ++at;
                ++column;
            }
            m.path = line.mid(at);
        }
        mappings.append(m);
    }
    return mappings;
}

const Mapping *mappingAt(const QVector<Mapping> &mappings, uint64_t address)
{
    for (const Mapping &m : mappings)
        if (address >= m.start && address < m.end)
            return &m;
    return nullptr;
}

// How far below its stack a thread's stack pointer may lie: after a stack
// overflow it points into the guard gap below the mapping.
constexpr uint64_t kStackGuardGap = 1024 * 1024;

// The mapping that holds the stack sp points into. After an overflow sp may
// lie in the guard gap below the main stack, or in the guard page at the foot
// of a thread's stack; the stack is then the readable mapping above.
const Mapping *stackAt(const QVector<Mapping> &mappings, uint64_t sp)
{
    const Mapping *at = mappingAt(mappings, sp);
    if (at && at->readable)
        return at;
    const Mapping *above = nullptr;
    for (const Mapping &m : mappings)
        if (m.readable && m.start > sp && m.start - sp <= kStackGuardGap && (!above || m.start < above->start))
            above = &m;
    return above;
}

class Target
{
public:
    explicit Target(int pid)
        : m_pid(pid)
    {
    }
    ~Target()
    {
        for (auto it = m_stopped.cbegin(); it != m_stopped.cend(); ++it)
            ptrace(PTRACE_DETACH, it.key(), nullptr, reinterpret_cast<void *>(intptr_t(it.value())));
        if (m_memory >= 0)
            close(m_memory);
    }

    QVector<int> threads() const
    {
        QVector<int> tids;
        const QStringList names = QDir(QStringLiteral("/proc/%1/task").arg(m_pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            bool ok = false;
            const int tid = name.toInt(&ok);
            if (ok)
                tids.append(tid);
        }
        std::sort(tids.begin(), tids.end());
        return tids;
    }

    // Stops a thread without sending it a signal; false when it cannot be traced.
    bool stop(int tid)
    {
        if (ptrace(PTRACE_SEIZE, tid, nullptr, nullptr) != 0)
            return false;
        if (ptrace(PTRACE_INTERRUPT, tid, nullptr, nullptr) != 0) {
            ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
            return false;
        }
        int status = 0;
        pid_t r;
        do {
            r = waitpid(tid, &status, __WALL);
        } while (r < 0 && errno == EINTR);
        if (r != tid || !WIFSTOPPED(status))
            return false;
        // A signal that was about to be delivered goes back on detach.
        const bool signalStop = (status >> 16) == 0 && WSTOPSIG(status) != SIGTRAP;
        m_stopped.insert(tid, signalStop ? WSTOPSIG(status) : 0);
        return true;
    }

    // True while tid is still held stopped: the process has not ended since.
    bool stillStopped(int tid) const
    {
        user_regs_struct regs;
        return m_stopped.contains(tid) && ptrace(PTRACE_GETREGS, tid, nullptr, &regs) == 0;
    }

    bool registers(int tid, user_regs_struct *regs, user_fpregs_struct *fp) const
    {
        if (!m_stopped.contains(tid))
            return false;
        if (ptrace(PTRACE_GETREGS, tid, nullptr, regs) != 0)
            return false;
        if (ptrace(PTRACE_GETFPREGS, tid, nullptr, fp) != 0)
            std::memset(fp, 0, sizeof *fp);
        return true;
    }

    // The readable bytes of [address, address + size), from the start on.
    QByteArray read(uint64_t address, size_t size)
    {
        if (m_memory < 0)
            m_memory = open(QStringLiteral("/proc/%1/mem").arg(m_pid).toLatin1().constData(), O_RDONLY | O_CLOEXEC);
        QByteArray out;
        if (m_memory < 0)
            return out;
        out.resize(int(size));
        size_t done = 0;
        while (done < size) {
            const ssize_t n = pread(m_memory, out.data() + done, size - done, off_t(address + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += size_t(n);
        }
        out.resize(int(done));
        return out;
    }

private:
    int m_pid;
    int m_memory = -1;
    QHash<int, int> m_stopped; // tid -> signal to hand back on detach
};

// --- Registers ------------------------------------------------------------

ContextAmd64 contextFromPtrace(const user_regs_struct &r, const user_fpregs_struct &fp)
{
    ContextAmd64 c;
    c.rax = r.rax; c.rcx = r.rcx; c.rdx = r.rdx; c.rbx = r.rbx;
    c.rsp = r.rsp; c.rbp = r.rbp; c.rsi = r.rsi; c.rdi = r.rdi;
    c.r8 = r.r8; c.r9 = r.r9; c.r10 = r.r10; c.r11 = r.r11;
    c.r12 = r.r12; c.r13 = r.r13; c.r14 = r.r14; c.r15 = r.r15;
    c.rip = r.rip;
    c.eflags = uint32_t(r.eflags);
    c.segCs = uint16_t(r.cs); c.segDs = uint16_t(r.ds); c.segEs = uint16_t(r.es);
    c.segFs = uint16_t(r.fs); c.segGs = uint16_t(r.gs); c.segSs = uint16_t(r.ss);
    static_assert(sizeof fp == sizeof c.fltSave);
    std::memcpy(c.fltSave, &fp, sizeof c.fltSave);
    c.mxCsr = fp.mxcsr;
    return c;
}

ContextAmd64 contextFromRecord(const CrashRecord &record)
{
    const uint64_t *g = record.gregs;
    ContextAmd64 c;
    c.rax = g[REG_RAX]; c.rcx = g[REG_RCX]; c.rdx = g[REG_RDX]; c.rbx = g[REG_RBX];
    c.rsp = g[REG_RSP]; c.rbp = g[REG_RBP]; c.rsi = g[REG_RSI]; c.rdi = g[REG_RDI];
    c.r8 = g[REG_R8]; c.r9 = g[REG_R9]; c.r10 = g[REG_R10]; c.r11 = g[REG_R11];
    c.r12 = g[REG_R12]; c.r13 = g[REG_R13]; c.r14 = g[REG_R14]; c.r15 = g[REG_R15];
    c.rip = g[REG_RIP];
    c.eflags = uint32_t(g[REG_EFL]);
    // cs, gs, fs and ss packed in 16-bit fields, lowest first.
    const uint64_t segments = g[REG_CSGSFS];
    c.segCs = uint16_t(segments);
    c.segGs = uint16_t(segments >> 16);
    c.segFs = uint16_t(segments >> 32);
    c.segSs = uint16_t(segments >> 48);
    if (record.hasFpState) {
        std::memcpy(c.fltSave, record.fpState, sizeof c.fltSave);
        std::memcpy(&c.mxCsr, record.fpState + 24, sizeof c.mxCsr);
    }
    return c;
}

// --- Modules ----------------------------------------------------------------

// A file mapped into the crashed process, as that process sees it. A file
// removed or replaced since it was mapped (a package upgrade) shows in the
// maps as "<path> (deleted)": its content is then read through the mapping
// itself or, for the program, through /proc/<pid>/exe; its name is the path.
constexpr char kDeletedMark[] = " (deleted)";

bool isDeleted(const QByteArray &path)
{
    return path.endsWith(kDeletedMark);
}

QByteArray moduleName(const QByteArray &path)
{
    return isDeleted(path) ? path.left(path.size() - int(sizeof kDeletedMark - 1)) : path;
}

QString contentPath(int pid, const Mapping &m)
{
    if (!isDeleted(m.path))
        return QFile::decodeName(m.path);
    const QString mapped = QStringLiteral("/proc/%1/map_files/%2-%3").arg(pid).arg(m.start, 0, 16).arg(m.end, 0, 16);
    if (QFile(mapped).open(QIODevice::ReadOnly))
        return mapped;
    struct stat exe;
    const QString program = QStringLiteral("/proc/%1/exe").arg(pid);
    if (::stat(QFile::encodeName(program).constData(), &exe) == 0 && quint64(exe.st_ino) == m.inode)
        return program;
    return QFile::decodeName(m.path);
}

// The GNU build id of an ELF file, or nothing.
QByteArray elfBuildId(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Elf64_Ehdr header;
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64
        || header.e_phentsize != sizeof(Elf64_Phdr))
        return {};
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr ph;
        if (!file.seek(qint64(header.e_phoff + i * sizeof ph))
            || file.read(reinterpret_cast<char *>(&ph), sizeof ph) != qint64(sizeof ph))
            return {};
        if (ph.p_type != PT_NOTE || ph.p_filesz > 1 << 20 || !file.seek(qint64(ph.p_offset)))
            continue;
        const QByteArray notes = file.read(qint64(ph.p_filesz));
        qsizetype at = 0;
        while (at + qsizetype(sizeof(Elf64_Nhdr)) <= notes.size()) {
            Elf64_Nhdr note;
            std::memcpy(&note, notes.constData() + at, sizeof note);
            at += sizeof note;
            const qsizetype name = at;
            at += (note.n_namesz + 3) & ~3u;
            const qsizetype desc = at;
            at += (note.n_descsz + 3) & ~3u;
            if (at > notes.size())
                break;
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4
                && std::memcmp(notes.constData() + name, "GNU", 4) == 0)
                return notes.mid(desc, int(note.n_descsz));
        }
    }
    return {};
}

bool isElfFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(SELFMAG) == QByteArray(ELFMAG, SELFMAG);
}

struct ModuleRange {
    QByteArray path;
    QString content; // where the file's bytes can be read
    quint64 inode = 0;
    uint64_t base = 0;
    uint64_t end = 0;
};

// Each ELF file mapped from its start is a module, from that mapping to the
// last mapping of the same file.
QVector<ModuleRange> modulesFrom(int pid, const QVector<Mapping> &mappings)
{
    QVector<ModuleRange> modules;
    QHash<QByteArray, bool> elf;
    for (const Mapping &m : mappings) {
        if (m.inode == 0 || !m.path.startsWith('/'))
            continue;
        if (!modules.isEmpty() && modules.last().path == m.path && modules.last().inode == m.inode) {
            modules.last().end = std::max(modules.last().end, m.end);
            continue;
        }
        if (m.offset != 0)
            continue;
        const QString content = contentPath(pid, m);
        auto known = elf.constFind(m.path);
        if (known == elf.constEnd())
            known = elf.insert(m.path, isElfFile(content));
        if (known.value())
            modules.append({m.path, content, m.inode, m.start, m.end});
    }
    return modules;
}

// --- System -------------------------------------------------------------------

SystemInfo systemInfo(DumpBuffer &dump)
{
    SystemInfo info;
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(0, &a, &b, &c, &d)) {
        info.vendorId[0] = b;
        info.vendorId[1] = d;
        info.vendorId[2] = c;
    }
    if (__get_cpuid(1, &a, &b, &c, &d)) {
        info.versionInformation = a;
        info.featureInformation = d;
        unsigned family = (a >> 8) & 0xf;
        unsigned model = (a >> 4) & 0xf;
        if (family == 0xf)
            family += (a >> 20) & 0xff;
        if (family == 0x6 || family >= 0xf)
            model |= ((a >> 16) & 0xf) << 4;
        info.processorLevel = uint16_t(family);
        info.processorRevision = uint16_t((model << 8) | (a & 0xf));
    }
    if (__get_cpuid(0x80000001, &a, &b, &c, &d))
        info.amdExtendedCpuFeatures = c;
    const long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    info.numberOfProcessors = uint8_t(std::clamp(cpus, 1L, 255L));

    utsname names{};
    if (uname(&names) == 0) {
        unsigned major = 0, minor = 0, build = 0;
        std::sscanf(names.release, "%u.%u.%u", &major, &minor, &build);
        info.majorVersion = major;
        info.minorVersion = minor;
        info.buildNumber = build;
        info.csdVersionRva = dump.appendString(QStringLiteral("%1 %2 %3 %4")
                                               .arg(QString::fromLocal8Bit(names.sysname),
                                                    QString::fromLocal8Bit(names.release),
                                                    QString::fromLocal8Bit(names.version),
                                                    QString::fromLocal8Bit(names.machine)));
    } else {
        info.csdVersionRva = dump.appendString(QString());
    }
    return info;
}

bool writeAll(int fd, const char *data, size_t size)
{
    return crashdetail::putFully([fd](const char *p, size_t n) { return write(fd, p, n); }, data, size);
}

// Stops this helper at a point a test names, as a helper that hangs there would.
void stallForTestsAt(const char *point)
{
    if (qgetenv(crashdetail::kStallVariable) == point)
        raise(SIGSTOP);
}

// How much of each stack is kept, from the stack pointer up.
constexpr uint64_t kMaxStackBytes = 512 * 1024;
// The area below the stack pointer that a function may use without moving it.
constexpr uint64_t kRedZone = 128;
// Code kept around the crashing instruction.
constexpr uint64_t kCodeAround = 128;

} // namespace

bool miniDumpWriteDump(const ExceptionPointers *exceptionInfo, int fd)
{
    if (!exceptionInfo || !exceptionInfo->context || fd < 0)
        return false;
    const auto &record = *static_cast<const CrashRecord *>(exceptionInfo->context);
    const int pid = exceptionInfo->processId;
    const int crashingTid = exceptionInfo->threadId;

    stallForTestsAt("before-stop");
    Target target(pid);
    QVector<int> tids = target.threads();
    if (!tids.contains(crashingTid))
        tids.prepend(crashingTid);
    for (int tid : tids)
        target.stop(tid);
    // Without the crashing thread held, the process has ended (or cannot be
    // read): what could still be gathered would be no record of the crash.
    if (!target.stillStopped(crashingTid))
        return false;

    QFile mapsFile(QStringLiteral("/proc/%1/maps").arg(pid));
    const QByteArray mapsText = mapsFile.open(QIODevice::ReadOnly) ? mapsFile.readAll() : QByteArray();
    const QVector<Mapping> mappings = parseMaps(mapsText);
    if (mappings.isEmpty())
        return false;

    DumpBuffer dump;
    constexpr int kStreams = 7;
    dump.appendValue(Header{});
    const uint32_t directoryRva = dump.append(QByteArray(kStreams * int(sizeof(Directory)), '\0').constData(),
                                              kStreams * sizeof(Directory));
    QVector<Directory> directory;
    QVector<MemoryDescriptor> memory;

    // Threads: registers, then the stack from the stack pointer up, within its mapping.
    QVector<Thread> threads;
    Location crashingContext;
    for (int tid : tids) {
        ContextAmd64 context;
        if (tid == crashingTid) {
            context = contextFromRecord(record);
        } else {
            user_regs_struct regs{};
            user_fpregs_struct fp{};
            if (!target.registers(tid, &regs, &fp))
                continue;
            context = contextFromPtrace(regs, fp);
        }
        Thread thread;
        thread.threadId = uint32_t(tid);
        thread.threadContext = dump.appendValue(context);
        if (tid == crashingTid)
            crashingContext = thread.threadContext;
        thread.stack.startOfMemoryRange = context.rsp;
        if (const Mapping *stack = stackAt(mappings, context.rsp)) {
            const uint64_t from = std::max(stack->start, context.rsp > kRedZone ? context.rsp - kRedZone : 0);
            const uint64_t to = std::min(stack->end, from + kMaxStackBytes);
            const QByteArray bytes = target.read(from, size_t(to - from));
            thread.stack.startOfMemoryRange = from;
            thread.stack.memory = dump.appendBytes(bytes);
            if (!bytes.isEmpty())
                memory.append(thread.stack);
        }
        threads.append(thread);
    }

    // The code around the crashing instruction, where no stack already covers it.
    const uint64_t pc = record.gregs[REG_RIP];
    if (const Mapping *code = mappingAt(mappings, pc)) {
        const uint64_t from = std::max(code->start, pc > kCodeAround ? pc - kCodeAround : 0);
        const uint64_t to = std::min(code->end, pc + kCodeAround);
        const bool covered = std::any_of(memory.cbegin(), memory.cend(), [&](const MemoryDescriptor &m) {
            return from < m.startOfMemoryRange + m.memory.dataSize && m.startOfMemoryRange < to;
        });
        const QByteArray bytes = covered ? QByteArray() : target.read(from, size_t(to - from));
        if (!bytes.isEmpty())
            memory.append({from, dump.appendBytes(bytes)});
    }

    directory.append({kThreadListStream, dump.appendList(threads)});

    QVector<Module> modules;
    const QVector<ModuleRange> moduleRanges = modulesFrom(pid, mappings);
    if (moduleRanges.isEmpty())
        return false;
    for (const ModuleRange &range : moduleRanges) {
        Module module;
        module.baseOfImage = range.base;
        module.sizeOfImage = uint32_t(std::min<uint64_t>(range.end - range.base, UINT32_MAX));
        module.moduleNameRva = dump.appendString(QFile::decodeName(moduleName(range.path)));
        const QByteArray buildId = elfBuildId(range.content);
        if (!buildId.isEmpty()) {
            QByteArray cv(4, '\0');
            std::memcpy(cv.data(), &kCodeViewElfBuildId, 4);
            module.cvRecord = dump.appendBytes(cv + buildId);
        }
        modules.append(module);
    }
    directory.append({kModuleListStream, dump.appendList(modules)});
    directory.append({kMemoryListStream, dump.appendList(memory)});

    ExceptionStream exception;
    exception.threadId = uint32_t(crashingTid);
    exception.exceptionRecord.exceptionCode = uint32_t(record.signalNumber);
    exception.exceptionRecord.exceptionFlags = uint32_t(record.signalCode);
    exception.exceptionRecord.exceptionAddress = record.faultAddress;
    exception.threadContext = crashingContext;
    directory.append({kExceptionStream, dump.appendValue(exception)});

    const SystemInfo system = systemInfo(dump);
    directory.append({kSystemInfoStream, dump.appendValue(system)});

    MiscInfo misc;
    misc.processId = uint32_t(pid);
    directory.append({kMiscInfoStream, dump.appendValue(misc)});

    directory.append({kLinuxMapsStream, dump.appendBytes(mapsText)});

    Q_ASSERT(directory.size() == kStreams);
    for (int i = 0; i < directory.size(); ++i)
        dump.patch(directoryRva + uint32_t(i) * sizeof(Directory), directory.at(i));
    Header header;
    header.numberOfStreams = kStreams;
    header.streamDirectoryRva = directoryRva;
    header.timeDateStamp = uint32_t(std::time(nullptr));
    dump.patch(0, header);

    // Everything was read while the process stood still; it must not have
    // ended meanwhile (a second fatal signal ends it at once).
    if (!target.stillStopped(crashingTid))
        return false;
    const QByteArray &bytes = dump.bytes();
    const size_t half = size_t(bytes.size()) / 2;
    if (!writeAll(fd, bytes.constData(), half))
        return false;
    stallForTestsAt("mid-write");
    return writeAll(fd, bytes.constData() + half, size_t(bytes.size()) - half);
}

} // namespace os
