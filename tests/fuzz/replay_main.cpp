// Runs a fuzz target's entry over files (the committed seeds and whatever the fuzzer found), so
// that every test run checks them under the sanitizers without clang's libFuzzer.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        QStringList files{path};
        if (QDir(path).exists()) {
            files.clear();
            for (const QString& name : QDir(path).entryList(QDir::Files, QDir::Name)) files << path + QLatin1Char('/') + name;
        }
        for (const QString& name : files) {
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly)) return 2;
            const QByteArray data = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()));
            ++count;
        }
    }
    std::printf("PASS: %d inputs\n", count);
    return count > 0 ? 0 : 1;
}
