#include "sound/mecab_reader.h"

#include <mecab.h>

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include "platform/library_search.h"

namespace {

// The fields of an IPA dictionary entry: part of speech, three subdivisions, conjugation type and
// form, base form, reading, pronunciation. Unknown words stop after the base form.
constexpr int kPronunciationField = 8;

}  // namespace

// The C functions of libmecab that the reader calls, resolved when the library loads.
struct MecabReader::Library {
    QLibrary library;
    decltype(&mecab_model_new) modelNew = nullptr;
    decltype(&mecab_model_destroy) modelDestroy = nullptr;
    decltype(&mecab_model_new_tagger) newTagger = nullptr;
    decltype(&mecab_model_new_lattice) newLattice = nullptr;
    decltype(&mecab_destroy) taggerDestroy = nullptr;
    decltype(&mecab_lattice_destroy) latticeDestroy = nullptr;
    decltype(&mecab_lattice_set_sentence2) setSentence = nullptr;
    decltype(&mecab_parse_lattice) parse = nullptr;
    decltype(&mecab_lattice_get_bos_node) bosNode = nullptr;

    mecab_model_t* model = nullptr;
    mecab_t* tagger = nullptr;
    mecab_lattice_t* lattice = nullptr;

    template <class F>
    bool resolve(F& f, const char* name) {
        f = reinterpret_cast<F>(library.resolve(name));
        return f != nullptr;
    }
    bool resolveAll() {
        return resolve(modelNew, "mecab_model_new") &&
               resolve(modelDestroy, "mecab_model_destroy") &&
               resolve(newTagger, "mecab_model_new_tagger") &&
               resolve(newLattice, "mecab_model_new_lattice") &&
               resolve(taggerDestroy, "mecab_destroy") &&
               resolve(latticeDestroy, "mecab_lattice_destroy") &&
               resolve(setSentence, "mecab_lattice_set_sentence2") &&
               resolve(parse, "mecab_parse_lattice") &&
               resolve(bosNode, "mecab_lattice_get_bos_node");
    }
};

QString MecabReader::defaultDictionary() {
    return QStringLiteral("/var/lib/mecab/dic/ipadic-utf8");
}

bool MecabReader::holdsDictionary(const QString& dictionary) {
    return QFileInfo(dictionary + QStringLiteral("/dicrc")).isFile() &&
           QFileInfo(dictionary + QStringLiteral("/sys.dic")).isFile();
}

MecabReader::MecabReader(const QString& library, const QString& dictionary)
    : lib_(std::make_unique<Library>()) {
    setLibraryFile(lib_->library, library, 2);
    // The dictionary is checked first: MeCab without one reports on the console.
    if (!holdsDictionary(dictionary) || !lib_->library.load() || !lib_->resolveAll()) return;
    // An empty resource file: everything MeCab needs comes from the dictionary's own dicrc, so
    // the system's /etc/mecabrc (and its choice of dictionary) plays no part.
    QByteArray dicdir = QFile::encodeName(dictionary);
    QByteArray args[] = {"mecab", "-d", dicdir, "-r", "/dev/null"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data()};
    lib_->model = lib_->modelNew(5, argv);
    if (!lib_->model) return;
    lib_->tagger = lib_->newTagger(lib_->model);
    lib_->lattice = lib_->newLattice(lib_->model);
}

MecabReader::~MecabReader() {
    if (lib_->lattice) lib_->latticeDestroy(lib_->lattice);
    if (lib_->tagger) lib_->taggerDestroy(lib_->tagger);
    if (lib_->model) lib_->modelDestroy(lib_->model);
}

bool MecabReader::ready() const { return lib_->tagger && lib_->lattice; }

std::vector<Morpheme> MecabReader::parse(const QString& text) {
    std::vector<Morpheme> words;
    if (!ready() || text.isEmpty()) return words;
    // The lattice only points at the sentence, which must outlive the walk over its nodes.
    const QByteArray sentence = text.toUtf8();
    lib_->setSentence(lib_->lattice, sentence.constData(), static_cast<size_t>(sentence.size()));
    if (!lib_->parse(lib_->tagger, lib_->lattice)) return words;
    for (const mecab_node_t* node = lib_->bosNode(lib_->lattice); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        const QStringList fields = QString::fromUtf8(node->feature).split(u',');
        Morpheme m;
        m.surface = QString::fromUtf8(node->surface, node->length);
        m.partOfSpeech = fields.value(0);
        const QString pronunciation = fields.value(kPronunciationField);
        if (pronunciation != QLatin1String("*")) m.pronunciation = pronunciation;
        words.push_back(std::move(m));
    }
    return words;
}
