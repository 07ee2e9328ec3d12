/*
 * Loads and saves the driver configuration in two text formats, a line format and CSV, chosen by
 * the file's extension. Both readers split the file into records and feed them to one
 * CConfigBuilder, which checks their order and fills a configuration of its own. The caller's
 * configuration is replaced only after a valid end record, so a failed read leaves it as it was.
 * For saving, CRecordWriter walks the objects with parents first and a writer for the format
 * prints them to a temporary file, which is then renamed over the target.
 */
#include "ConfigFile.h"
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The file system's name of a path held as text of the ANSI code page, as
// every text of the server is. The standard library would take the text for
// UTF-8 and refuse a name with an accented letter of that code page.
std::filesystem::path FilePath(const std::string& path)
{
#ifdef _WIN32
    // The first call only measures. The length is passed explicitly, so no terminating zero is
    // counted or written into the text.
    int chars = MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(chars, L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), &wide[0], chars);
    return std::filesystem::path(wide);
#else
    return std::filesystem::path(path);
#endif
}

// Builds a configuration from the records of either format, in file order,
// and checks their sequence: version, the driver object, channels, devices
// and data blocks each after its parent, their properties, the end record.
class CConfigBuilder {
public:
    // Leaves the Start state, so a second version record is refused and no object can come before
    // the first. Only exactly kVersion is accepted.
    DrvResult Version(const std::string& text)
    {
        long long n = 0;
        if (m_state != Start || !ParseInteger(text, n))
            return KVB_E_FILE_FORMAT;
        if (n != CConfigFile::kVersion)
            return KVB_E_FILE_VERSION;
        m_state = Objects;
        return DRV_S_OK;
    }

    DrvResult Object(const std::string& kindText, const std::string& idText, const std::string& parentText)
    {
        long long id = 0, parent = 0;
        ObjectKind kind;
        if (m_state != Objects || !KindOf(kindText, kind) || !ParseInteger(idText, id))
            return KVB_E_FILE_FORMAT;
        // Repeated properties are tracked per object, so the set starts empty with each one.
        m_properties.clear();
        ++m_objects;
        // The driver must be the first object, with id 0 and no parent. Nothing is created for it:
        // the properties that follow go to object 0 of m_config.
        if (kind == ObjectKind::Driver) {
            if (id != 0 || m_objects != 1 || !parentText.empty())
                return KVB_E_FILE_FORMAT;
            m_current = 0;
            return DRV_S_OK;
        }
        // The upper bound keeps the id within a 32-bit long, so the casts below do not change it.
        if (m_objects == 1 || !ParseInteger(parentText, parent) || id <= 0 || id > 0x7FFFFFFF)
            return KVB_E_FILE_FORMAT;
        // Looked up before Create, so that a used id gets its own error and a refusal by Create
        // can be reported as a bad parent.
        if (m_config.Find(static_cast<long>(id)))
            return KVB_E_FILE_DUPLICATE_ID;
        long newId = static_cast<long>(id);
        if (m_config.Create(kind, static_cast<long>(parent), newId) != DRV_S_OK)
            return KVB_E_FILE_BAD_PARENT;
        m_current = newId;
        return DRV_S_OK;
    }

    // Stores a value in the object opened last. A name ending in "[]" adds one item to a list, and
    // the suffix must agree with the catalog: a list without it or a single value with it is a
    // format error.
    DrvResult Property(const std::string& name, const std::string& value)
    {
        bool item = name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0;
        std::string key = item ? name.substr(0, name.size() - 2) : name;
        if (m_state != Objects || m_objects == 0)
            return KVB_E_FILE_FORMAT;
        const DriverObject* obj = m_config.Find(m_current);
        const PropertyDef* def = CPropertyCatalog::Find(obj->kind, key);
        if (!def || def->storage != Storage::Config)
            return KVB_E_FILE_UNKNOWN_PROPERTY;
        if (item != (def->form == ValueForm::List))
            return KVB_E_FILE_FORMAT;
        // List items may repeat, as each record adds one. Single values may not, and the set holds
        // stored names, so two properties that share a stored name also count as a repeat.
        if (!item && !m_properties.insert(CPropertyCatalog::StoredName(*def)).second)
            return KVB_E_FILE_FORMAT;
        DrvResult hr = item ? m_config.AppendStoredItem(m_current, key, value)
                            : m_config.WriteStored(m_current, key, value);
        return hr == DRV_S_OK ? DRV_S_OK : KVB_E_FILE_BAD_VALUE;
    }

    // The count includes the driver: a driver, one channel and two devices need 4. A different
    // number is reported as a truncated file, since records must have been lost.
    DrvResult End(const std::string& countText)
    {
        long long count = 0;
        if (m_state != Objects || !ParseInteger(countText, count))
            return KVB_E_FILE_FORMAT;
        if (count != m_objects || m_objects == 0)
            return KVB_E_FILE_TRUNCATED;
        m_state = Done;
        return DRV_S_OK;
    }

    // A record after the end record.
    DrvResult Trailing() const { return m_state == Done ? KVB_E_FILE_FORMAT : DRV_S_OK; }

    // A file without a version record is a format error; one that stops before its end record is
    // truncated. The target is assigned only in the Done state.
    DrvResult Finish(CDriverConfig& target)
    {
        if (m_state == Start)
            return KVB_E_FILE_FORMAT;
        if (m_state != Done)
            return KVB_E_FILE_TRUNCATED;
        target = m_config;
        return DRV_S_OK;
    }

private:
    // The comparison is exact, with case; the writers print the same KindName texts.
    static bool KindOf(const std::string& text, ObjectKind& kind)
    {
        for (ObjectKind k : { ObjectKind::Driver, ObjectKind::Channel, ObjectKind::Device, ObjectKind::DataBlock })
            if (text == CPropertyCatalog::KindName(k)) {
                kind = k;
                return true;
            }
        return false;
    }

    // The state only moves forward: Version leads to Objects and End to Done.
    enum State { Start, Objects, Done };
    State m_state = Start;
    CDriverConfig m_config;
    long m_current = 0;
    // Objects accepted for counting so far, the driver included; 0 also means that no property may
    // come yet.
    long long m_objects = 0;
    std::set<std::string> m_properties;
};

// Reads one line without its end; KVB_E_FILE_LINE_TOO_LONG past the limit.
// Returns S_FALSE at the end of the file.
DrvResult ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    // Kept as an int, so that a byte 0xFF in the text is not taken for EOF.
    int c = in.get();
    if (c == EOF)
        return DRV_S_FALSE;
    while (c != EOF && c != '\n') {
        // The limit is checked before each character is stored, so a file without line breaks
        // cannot fill the memory. A '\r' before the line break counts too.
        if (line.size() >= CConfigFile::kMaxLine)
            return KVB_E_FILE_LINE_TOO_LONG;
        line.push_back(static_cast<char>(c));
        c = in.get();
    }
    if (c == EOF)   // the last line of a complete file ends with a line break
        return KVB_E_FILE_TRUNCATED;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return DRV_S_OK;
}

// Keeps a value on one line: line breaks, tabs and other control characters become escapes, for
// example byte 0x1B becomes "\x1B". Bytes from 0x80 up pass unchanged; the unsigned loop variable
// keeps them from comparing below 0x20.
std::string Escape(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            // Room for the backslash, the x, two digits and the terminating zero.
            char hex[5];
            std::snprintf(hex, sizeof(hex), "\\x%02X", c);
            out += hex;
        } else
            out.push_back(static_cast<char>(c));
    }
    return out;
}

// Reverses Escape and is strict: a raw control character, an unknown escape or a backslash at the
// end fails. On failure the output holds the part already decoded.
bool Unescape(const std::string& text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return false;
        if (c != '\\') {
            out.push_back(static_cast<char>(c));
            continue;
        }
        if (++i >= text.size())
            return false;
        switch (text[i]) {
        case '\\': out.push_back('\\'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'x': {
            // i stands on the 'x', so both i + 1 and i + 2 must lie inside the text. "\x41" gives
            // 0x41, the letter A; digits of either case are accepted.
            if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
                return false;
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

// Splits at any run of white space, so a blank line gives no words, which ReadKvb refuses.
std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// Letters, digits and underscores, with an optional "[]" behind them. In ReadKvb this decides
// whether a line with "=" is a property; "[]" alone is no name.
bool IsPropertyName(const std::string& name)
{
    std::string key = name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0
                      ? name.substr(0, name.size() - 2) : name;
    if (key.empty())
        return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

DrvResult ReadKvb(std::istream& in, CConfigBuilder& builder)
{
    std::string line;
    DrvResult hr;
    bool first = true;
    while ((hr = ReadLine(in, line)) == DRV_S_OK) {
        // Asked before each line is looked at, so even a blank line after the end record is an
        // error.
        if ((hr = builder.Trailing()) != DRV_S_OK)
            return hr;
        // Only the first "=" separates, so a value may contain more of them. Without one, substr
        // takes the whole line as head.
        size_t eq = line.find('=');
        std::string head = line.substr(0, eq);
        if (eq != std::string::npos && IsPropertyName(head)) {
            std::string value;
            if (!Unescape(line.substr(eq + 1), value))
                return KVB_E_FILE_FORMAT;
            hr = builder.Property(head, value);
        } else {
            std::vector<std::string> w = SplitWords(line);
            // The version record counts only on the first line. Later it matches none of the
            // two-word forms and ends as a format error.
            if (first && w.size() == 2 && w[0] == "KVBCONFIG")
                hr = builder.Version(w[1]);
            else if (w.size() == 2 && w[0] == "END")
                hr = builder.End(w[1]);
            else if (w.size() == 2 && w[0] == "DRIVER")
                hr = builder.Object(w[0], w[1], "");
            else if (w.size() == 3)
                hr = builder.Object(w[0], w[1], w[2]);
            else
                hr = KVB_E_FILE_FORMAT;
        }
        if (hr != DRV_S_OK)
            return hr;
        first = false;
    }
    // The end of the file is the normal way out. Whether the end record was seen is left to the
    // builder's Finish.
    return hr == DRV_S_FALSE ? DRV_S_OK : hr;
}

// One CSV record into its fields; quoted fields may hold separators, quotes
// doubled and line breaks. S_FALSE at the end of the file.
DrvResult ReadCsvRecord(std::istream& in, std::vector<std::string>& fields)
{
    fields.assign(1, std::string());
    int c = in.get();
    if (c == EOF)
        return DRV_S_FALSE;
    // Counts over the whole record and not per field, so a quote that is never closed also runs
    // into the limit.
    size_t length = 0;
    bool quoted = false, wasQuoted = false;
    for (; c != EOF; c = in.get()) {
        if (++length > CConfigFile::kMaxLine)
            return KVB_E_FILE_LINE_TOO_LONG;
        // Fetched anew for each character, because emplace_back below may move the fields.
        std::string& field = fields.back();
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote is one character and a single one closes the
                // field: "a ""b""" is read as a "b".
                if (in.peek() == '"') {
                    in.get();
                    field.push_back('"');
                } else
                    quoted = false;
            } else
                field.push_back(static_cast<char>(c));
        } else if (c == '"') {
            // A quote may only open a field at its very start.
            if (!field.empty() || wasQuoted)
                return KVB_E_FILE_FORMAT;
            quoted = wasQuoted = true;
        } else if (c == ',') {
            fields.emplace_back();
            wasQuoted = false;
        } else if (c == '\r' && in.peek() == '\n') {
            // Drops the '\r' of a line end, so records ending in "\r\n" and in "\n" read alike.
            // Inside quotes both characters are kept.
            continue;
        } else if (c == '\n') {
            return DRV_S_OK;
        } else if (wasQuoted) {
            // After a closing quote only a separator or the line end may follow.
            return KVB_E_FILE_FORMAT;
        } else
            field.push_back(static_cast<char>(c));
    }
    // Reached when the file ends inside a record, which includes a last record without its line
    // break.
    return KVB_E_FILE_TRUNCATED;
}

const char kCsvHeader[] = "Kind,Id,Parent,Property,Value";

// Row 1 holds the format name and version, row 2 the column titles, and the rest have five fields
// each. An empty Property field marks an object. A property row goes to the object opened last;
// its first three fields are not compared with that object. Values need no unescaping, since
// quoting carries line breaks.
DrvResult ReadCsv(std::istream& in, CConfigBuilder& builder)
{
    std::vector<std::string> f;
    DrvResult hr;
    int row = 0;
    while ((hr = ReadCsvRecord(in, f)) == DRV_S_OK) {
        ++row;
        if ((hr = builder.Trailing()) != DRV_S_OK)
            return hr;
        if (row == 1)
            hr = f.size() == 2 && f[0] == "KVBCSV" ? builder.Version(f[1]) : KVB_E_FILE_FORMAT;
        else if (row == 2)
            hr = f.size() == 5 && f[0] + "," + f[1] + "," + f[2] + "," + f[3] + "," + f[4] == kCsvHeader
                 ? DRV_S_OK : KVB_E_FILE_FORMAT;
        else if (f.size() != 5)
            hr = KVB_E_FILE_FORMAT;
        else if (f[0] == "END")
            hr = f[2].empty() && f[3].empty() && f[4].empty() ? builder.End(f[1]) : KVB_E_FILE_FORMAT;
        else if (f[3].empty())
            hr = f[4].empty() ? builder.Object(f[0], f[1], f[2]) : KVB_E_FILE_FORMAT;
        else
            hr = IsPropertyName(f[3]) ? builder.Property(f[3], f[4]) : KVB_E_FILE_FORMAT;
        if (hr != DRV_S_OK)
            return hr;
    }
    return hr == DRV_S_FALSE ? DRV_S_OK : hr;
}

// Quotes only where a separator, quote or line break requires it, and doubles the inner quotes as
// ReadCsvRecord expects.
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    return out + "\"";
}

// Walks the configuration in file order and hands each object and each of
// its configuration values to the writer of a format.
class CRecordWriter {
public:
    virtual ~CRecordWriter() = default;
    virtual void Object(const DriverObject& obj) = 0;
    virtual void Value(const DriverObject& obj, const std::string& name, const std::string& value) = 0;

    // Writes the object, then its values, then its children, so that a reader meets each parent
    // before its children. Returns the number of objects written, which becomes the count of the
    // end record: a channel with two devices gives 1 + 1 + 1 = 3. The id must exist.
    long Walk(const CDriverConfig& config, long id)
    {
        const DriverObject& obj = *config.Find(id);
        Object(obj);
        for (const PropertyDef& def : CPropertyCatalog::Of(obj.kind)) {
            // A property with a storedAs name is left out, as the builder refuses a second value
            // under the same stored name.
            if (def.storage != Storage::Config || !def.storedAs.empty())
                continue;
            if (def.form == ValueForm::List) {
                auto it = obj.lists.find(def.name);
                // An empty or absent list writes no record at all.
                if (it != obj.lists.end())
                    for (const std::string& item : it->second)
                        Value(obj, def.name + "[]", item);
            } else
                Value(obj, def.name, obj.values.at(def.name));
        }
        long count = 1;
        for (long child : obj.children)
            count += Walk(config, child);
        return count;
    }
};

class CKvbWriter : public CRecordWriter {
public:
    explicit CKvbWriter(std::ostream& out) : m_out(out) {}
    void Object(const DriverObject& obj) override
    {
        m_out << CPropertyCatalog::KindName(obj.kind) << ' ' << obj.id;
        // The driver line has two words and the others three, which is how ReadKvb tells them
        // apart.
        if (obj.kind != ObjectKind::Driver)
            m_out << ' ' << obj.parent;
        m_out << '\n';
    }
    void Value(const DriverObject&, const std::string& name, const std::string& value) override
    {
        m_out << name << '=' << Escape(value) << '\n';
    }
private:
    std::ostream& m_out;
};

class CCsvWriter : public CRecordWriter {
public:
    explicit CCsvWriter(std::ostream& out) : m_out(out) {}
    void Object(const DriverObject& obj) override
    {
        // The empty name marks the row as an object for ReadCsv.
        Row(obj, "", "");
    }
    void Value(const DriverObject& obj, const std::string& name, const std::string& value) override
    {
        Row(obj, name, value);
    }
private:
    void Row(const DriverObject& obj, const std::string& name, const std::string& value)
    {
        m_out << CPropertyCatalog::KindName(obj.kind) << ',' << obj.id << ',';
        // The driver's parent field stays empty, as the builder demands; its comma is still
        // written to keep five columns.
        if (obj.kind != ObjectKind::Driver)
            m_out << obj.parent;
        m_out << ',' << name << ',' << CsvField(value) << "\r\n";
    }
    std::ostream& m_out;
};

} // namespace

// Looks only at the last four characters, in any case. Read and Write both ask it, so a path is
// read in the format in which it was saved.
bool CConfigFile::IsCsv(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".csv";
}

DrvResult CConfigFile::Read(const std::string& path, CDriverConfig& config)
{
    // Binary mode, so that the readers see the '\r' characters themselves on Windows too.
    std::ifstream in(FilePath(path), std::ios::binary);
    if (!in)
        return KVB_E_FILE_OPEN;
    CConfigBuilder builder;
    DrvResult hr = IsCsv(path) ? ReadCsv(in, builder) : ReadKvb(in, builder);
    if (hr != DRV_S_OK)
        return hr;
    return builder.Finish(config);
}

// Writes everything to a temporary file first, so that a failure while writing leaves the existing
// target as it was.
DrvResult CConfigFile::Write(const std::string& path, const CDriverConfig& config)
{
    const std::filesystem::path target = FilePath(path);
    std::filesystem::path temp = target;
    // The suffix is added to the full name ("a.csv" becomes "a.csv.tmp"), which keeps the file in
    // the target's directory, where a rename can replace the target. The format is still chosen
    // from the original path.
    temp += ".tmp";
    std::error_code ec;
    // A save that died left its temporary file behind.
    if (std::filesystem::is_regular_file(temp, ec))
        std::filesystem::remove(temp, ec);
    // The rename would replace a read-only file where Windows' own move
    // refuses to: the user's protection stands.
    const std::filesystem::file_status status = std::filesystem::status(target, ec);
    // A target that does not exist is no regular file, so a first save passes this check.
    if (std::filesystem::is_regular_file(status) &&
        (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        return KVB_E_FILE_WRITE;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return KVB_E_FILE_WRITE;
        long count;
        if (IsCsv(path)) {
            out << "KVBCSV," << kVersion << "\r\n" << kCsvHeader << "\r\n";
            CCsvWriter writer(out);
            count = writer.Walk(config, 0);
            // The empty fields bring the end row to the five columns ReadCsv requires.
            out << "END," << count << ",,,\r\n";
        } else {
            out << "KVBCONFIG " << kVersion << '\n';
            CKvbWriter writer(out);
            count = writer.Walk(config, 0);
            out << "END " << count << '\n';
        }
        // Pushes out buffered text so that the check below also sees a late failure such as a full
        // disk. Earlier write errors stay set in the stream.
        out.flush();
        if (!out) {
            // Windows does not remove a file that is still open here, so the stream is closed
            // first.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return KVB_E_FILE_WRITE;
        }
    }
    // The stream was closed at the end of the block above, which Windows needs for the rename. An
    // existing target is replaced in this one step.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return KVB_E_FILE_WRITE;
    }
    return DRV_S_OK;
}
