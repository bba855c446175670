// mrv-gen: writes an invented Tolvane County death register in the layout
// the viewer reads from Obitra.mrv.
//
//   mrv-gen [--records N] [--seed S] [--out PATH]
//
// Every person, place, cause and note is made up from the tables below. The
// generator carries its own random number generator (splitmix64) and uses
// integer arithmetic only, so the same arguments always give the same bytes,
// whatever compiler or standard library built it.
//
// File layout: one entry per line, CRLF line ends, 24 comma-separated columns,
// Windows-1252 text. A column holding a blank, a comma or a double quote is
// written in double quotes with inner quotes doubled; a few plain columns are
// quoted as well, as the hand-made transcription files were. The last column
// is written as "" when empty, since a trailing comma alone adds no column.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// ---------------------------------------------------------------------------
// Random numbers

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 <= result < n; n must be above 0.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(((next() >> 32) * n) >> 32); }

    // lo <= result <= hi
    int range(int lo, int hi) {
        return lo + static_cast<int>(below(static_cast<std::uint32_t>(hi - lo + 1)));
    }

    // True with a chance of perTenThousand in 10000.
    bool odds(unsigned perTenThousand) { return below(10000) < perTenThousand; }

private:
    std::uint64_t state_;
};

// ---------------------------------------------------------------------------
// Text helpers

// The tables are written in UTF-8 so they stay legible here; the register is
// Windows-1252, where the Latin-1 letters are single bytes of the same value.
std::string toCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            out += static_cast<char>(((c & 0x03) << 6) | (d & 0x3F));
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += '?'; // nothing outside Latin-1 belongs in these tables
        }
    }
    return out;
}

std::string num(int v) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string zeroPad3(int v) {
    std::string s = num(v);
    while (s.size() < 3)
        s.insert(s.begin(), '0');
    return s;
}

template <class... Parts> std::string cat(const Parts&... parts) {
    std::string s;
    s.reserve((std::string_view(parts).size() + ...));
    (s.append(std::string_view(parts)), ...);
    return s;
}

void capitalize(std::string& s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
}

void lowerFirst(std::string& s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z')
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
}

std::string ordinal(int d) {
    const int tens = d % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        switch (d % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return num(d) + suffix;
}

// ---------------------------------------------------------------------------
// Tables

class Table {
public:
    Table(std::initializer_list<const char*> items) {
        items_.reserve(items.size());
        for (const char* t : items)
            items_.push_back(toCp1252(t));
    }

    const std::string& pick(Rng& r) const { return items_[r.below(size())]; }

    // Leans towards the front of the table, where the common entries stand.
    const std::string& pickCommon(Rng& r) const {
        const auto a = r.below(size());
        const auto b = r.below(size());
        return items_[std::min(a, b)];
    }

    std::uint32_t size() const { return static_cast<std::uint32_t>(items_.size()); }
    const std::string& operator[](std::size_t i) const { return items_[i]; }

private:
    std::vector<std::string> items_;
};

// The families of the county by the country they came from. Weights are in
// percent; surnames and given names are listed roughly most common first.
struct Origin {
    unsigned weight;
    Table surnames;
    Table maleNames;
    Table femaleNames;
    Table homelands;
    Table churchyards;
};

const Origin kOrigins[] = {
    // Old-stock American and British families
    {44,
     {"Smith",     "Johnson",  "Brown",     "Williams",  "Jones",   "Miller",  "Davis",     "Wilson",
      "Taylor",    "Moore",    "Clark",     "Hall",      "Allen",   "Young",   "King",      "Wright",
      "Hill",      "Green",    "Adams",     "Baker",     "Nelson",  "Carter",  "Mitchell",  "Turner",
      "Parker",    "Evans",    "Edwards",   "Collins",   "Stewart", "Morris",  "Rogers",    "Cook",
      "Morgan",    "Bell",     "Bailey",    "Cooper",    "Howard",  "Ward",    "Cox",       "Hughes",
      "Price",     "Myers",    "Long",      "Ross",      "Foster",  "Powell",  "Jenkins",   "Perry",
      "Russell",   "Butler",   "Barnes",    "Henderson", "Coleman", "Simmons", "Patterson", "Jordan",
      "Reynolds",  "Hamilton", "Graham",    "Wallace",   "Woods",   "Cole",    "West",      "Owens",
      "Marshall",  "Ellis",    "Harrison",  "Gibson",    "Ford",    "Hunt",    "Dixon",     "Lane",
      "Warren",    "Fox",      "Rose",      "Rice",      "Dunn",    "Spencer", "Stone",     "Hawkins",
      "Ingram",    "Ivey",     "Underwood", "Upton",     "Yates",   "York",    "Oakley",    "Osborne",
      "Eaton",     "Hart",     "Pruitt",    "Vaughn",    "Vance",   "Whitley", "Tolliver",  "Kimball",
      "Lathrop",   "Ogden",    "Nash",      "Pickett",   "Redmond", "Sayre",   "Truesdale", "Greer",
      "Abernathy", "Garland",  "Jessup"},
     {"John",   "William",  "James",  "George",    "Charles", "Thomas", "Henry",  "Joseph",
      "Samuel", "David",    "Robert", "Edward",    "Frank",   "Walter", "Harry",  "Albert",
      "Arthur", "Benjamin", "Isaac",  "Jacob",     "Elijah",  "Levi",   "Moses",  "Nathaniel",
      "Hiram",  "Amos",     "Rufus",  "Cornelius", "Silas",   "Ezra",   "Jesse",  "Lewis",
      "Calvin", "Wesley",   "Marion", "Ulysses",   "Lemuel",  "Andrew", "Daniel", "Clarence",
      "Oscar",  "Homer",    "Luther", "Jasper",    "Virgil",  "Alonzo", "Otis",   "Israel"},
     {"Mary",   "Sarah",    "Elizabeth", "Martha", "Nancy",     "Emma",    "Ida",    "Minnie",
      "Anna",   "Margaret", "Ella",      "Laura",  "Lucy",      "Clara",   "Alice",  "Florence",
      "Bessie", "Hattie",   "Mattie",    "Lula",   "Cora",      "Nellie",  "Susan",  "Rebecca",
      "Lydia",  "Hannah",   "Rachel",    "Amanda", "Lucinda",   "Harriet", "Eliza",  "Mollie",
      "Fannie", "Addie",    "Effie",     "Pearl",  "Maude",     "Edna",    "Myrtle", "Viola",
      "Dora",   "Rosa",     "Ruth",      "Jane",   "Catherine", "Frances", "Irene"},
     {"Ohio", "Indiana", "Kentucky", "Tennessee", "Virginia", "Missouri", "Penn.", "New York", "Illinois",
      "Iowa", "N. Carolina", "England", "Scotland", "Wales", "Maryland"},
     {"Mt. Pisgah Cem.", "Bethel M. E. Cem.", "First Baptist Cem.", "Friends Burying Ground", "Shiloh Cem."}},
    // German and Swiss
    {18,
     {"Müller",   "Schmidt",  "Schneider", "Fischer", "Weber",   "Becker",  "Hoffmann",  "Schröder",
      "Koch",     "Bauer",    "Richter",   "Klein",   "Wolf",    "Neumann", "Schwarz",   "Zimmermann",
      "Krüger",   "Hartmann", "Lange",     "Werner",  "Lehmann", "Köhler",  "Vogel",     "Günther",
      "Brandt",   "Haas",     "Dietrich",  "Engel",   "Frank",   "Kuhn",    "Ostermann", "Ulrich",
      "Yoder",    "Zeller",   "Pfeiffer",  "Gerber",  "Heller",  "Jung",    "Vollmer",   "Ebert",
      "Nussbaum", "Reinholt", "Stöckel",   "Mehring", "Amsel",   "Duerr"},
     {"Heinrich", "Friedrich", "Wilhelm", "Karl",    "Hans",   "Johann",    "Ernst",  "Otto",
      "Gustav",   "August",    "Jürgen",  "Hermann", "Ludwig", "Christian", "Conrad", "Georg",
      "Jakob",    "Peter",     "Adolph",  "Fritz",   "Emil",   "Rudolph",   "Anton",  "Franz"},
     {"Anna",    "Maria",  "Katharina", "Elisabeth", "Margarethe", "Wilhelmina", "Louise",   "Bertha",
      "Frieda",  "Emma",   "Minna",     "Dorothea",  "Christina",  "Sophia",     "Caroline", "Magdalena",
      "Gertrud", "Hedwig", "Lina",      "Johanna",   "Rosina",     "Barbara"},
     {"Germany", "Prussia", "Bavaria", "Hanover", "Württemberg", "Baden", "Saxony", "Hesse-Darmstadt",
      "Switzerland", "Germany", "Germany"},
     {"Zion Lutheran Cem.", "St. Johannes Cem.", "German Evang. Cem.", "Löwenthal Cem."}},
    // Swedish, Norwegian and Danish
    {10,
     {"Olson",    "Johansson", "Anderson",  "Lindqvist", "Berg",      "Nyström",  "Halvorsen", "Swenson",
      "Dahl",     "Sandberg",  "Björklund", "Ekström",   "Gustafson", "Isaksen",  "Lund",      "Nordby",
      "Peterson", "Larson",    "Carlson",   "Nilsson",   "Hanson",    "Jacobsen", "Thorsen",   "Strand",
      "Vik",      "Haugen",    "Moen",      "Rude",      "Westby",    "Fjeld"},
     {"Ole",  "Lars", "Nils",  "Anders", "Sven",   "Per",    "Björn",  "Gustaf", "Erik", "Knut",
      "Hans", "Olaf", "Johan", "Axel",   "Halvor", "Torger", "Magnus", "Peder",  "Iver", "Carl"},
     {"Ingrid",  "Karin", "Sigrid",   "Astrid", "Britta", "Kristina", "Hilda", "Ingeborg", "Anna",   "Maren",
      "Gunhild", "Signe", "Ragnhild", "Elsa",   "Hulda",  "Thora",    "Olga",  "Helga",    "Gudrun", "Betsy"},
     {"Sweden", "Norway", "Denmark", "Sweden", "Norway", "Christiania, Norway", "Göteborg, Sweden"},
     {"St. Olaf Lutheran Cem.", "Nystad Lutheran Cem.", "Bethany Cem."}},
    // Irish
    {9,
     {"O'Brien",  "Murphy",   "Kelly",      "Sullivan",  "McCarthy", "Walsh",   "Byrne",
      "Ryan",     "O'Connor", "Doyle",      "Gallagher", "Kennedy",  "Lynch",   "Nolan",
      "Flanagan", "Egan",     "Keane",      "Hogan",     "Tierney",  "Ahern",   "Brennan",
      "Connolly", "Daly",     "Fitzgerald", "Garrity",   "McGuire",  "Mahoney", "Regan",
      "Sheehan",  "Whelan",   "Joyce",      "Kearney",   "Dwyer",    "Corcoran"},
     {"Patrick",  "Michael", "Thomas",  "Daniel",      "Dennis",  "Cornelius", "Timothy",
      "Owen",     "John",    "James",   "Bartholomew", "Edward",  "Hugh",      "Martin",
      "Jeremiah", "Peter",   "Francis", "Terence",     "Bernard", "Lawrence"},
     {"Bridget", "Mary", "Catherine", "Margaret", "Nora", "Honora", "Ellen", "Johanna", "Delia", "Ann",
      "Julia", "Kate", "Winifred", "Agnes", "Sarah", "Rose", "Alice"},
     {"Ireland", "Ireland", "Co. Cork, Ireland", "Co. Mayo, Ireland", "Co. Clare, Ireland", "Canada"},
     {"Holy Cross Cath. Cem.", "St. Patrick's Cem.", "Calvary Cem."}},
    // Mexican and Spanish
    {7,
     {"Peña",    "Nuñez",   "Garcia",    "Martinez", "Hernandez", "Lopez",   "Gonzales",  "Rodriguez",
      "Sanchez", "Ramirez", "Torres",    "Flores",   "Rivera",    "Gomez",   "Diaz",      "Cruz",
      "Morales", "Ortiz",   "Gutierrez", "Chavez",   "Ruiz",      "Alvarez", "Castillo",  "Vega",
      "Zamora",  "Ibarra",  "Valdez",    "Esquivel", "Baca",      "Montoya", "Archuleta", "Treviño"},
     {"José", "Juan", "Manuel", "Francisco", "Antonio", "Pedro", "Ramón", "Andrés", "Jesus", "Miguel",
      "Rafael", "Luis", "Tomás", "Santiago", "Ignacio", "Felipe", "Agapito"},
     {"María", "Juana", "Josefa", "Guadalupe", "Rosa", "Dolores", "Refugio", "Inés", "Carmen", "Petra",
      "Teresa", "Francisca", "Concepción", "Soledad", "Manuela", "Ramona"},
     {"Mexico", "México", "Chihuahua", "Sonora, Mex.", "Texas", "New Mexico"},
     {"Camposanto de Peñasco", "Holy Cross Cath. Cem.", "Guadalupe Cem."}},
    // French and French Canadian
    {5,
     {"Lebrun",     "Dubois",   "Fontaine",   "Gagnon",   "Bélanger",   "Pelletier", "Lemieux",
      "Thibodeaux", "Lévesque", "Girard",     "Rousseau", "Aubé",       "Loréal",    "Marchand",
      "Boucher",    "Cloutier", "Desjardins", "Fournier", "Hébert",     "LaRue",     "Mercier",
      "Picard",     "Roy",      "Tremblay",   "Vézina",   "Charbonneau"},
     {"Jean", "Pierre", "Louis", "Émile", "Joseph", "François", "Honoré", "Jules", "Napoléon", "Alphonse",
      "Hippolyte", "Xavier", "Octave", "Télesphore", "Narcisse", "Ovide"},
     {"Marie", "Françoise", "Céleste", "Adèle", "Élise", "Geneviève", "Léonie", "Rosalie", "Delphine",
      "Philomène", "Zoé", "Hortense", "Mathilde", "Eugénie", "Angélique", "Aurélie"},
     {"France", "Canada", "Québec", "Montréal, Canada", "Belgium", "Alsace", "Louisiana"},
     {"Sainte-Élise Cem.", "St. Jean Baptiste Cem.", "Holy Cross Cath. Cem."}},
    // Bohemian and Moravian
    {4,
     {"Novak", "Svoboda",   "Dvorak", "Kucera", "Horak",   "Nemec",   "Pokorny", "Marek",
      "Kral",  "Benes",     "Cerny",  "Hajek",  "Jelinek", "Ruzicka", "Vesely",  "Sedlacek",
      "Zeman", "Prochazka", "Kolar",  "Blaha",  "Urban",   "Vacek",   "Kopecky", "Mach"},
     {"Václav", "Josef", "Jan", "Frantisek", "Karel", "Antonín", "Vojtech", "Matej", "Jakub", "Frank",
      "Anton"},
     {"Anna", "Marie", "Barbora", "Terezie", "Ludmila", "Frantiska", "Katerina", "Rosalie", "Josefa",
      "Magdalena", "Alzbeta"},
     {"Bohemia", "Bohemia", "Moravia", "Austria", "Prague, Bohemia"},
     {"St. Wenceslaus Cem.", "Bohemian National Cem.", "Tamarack Cem."}},
    // Dutch
    {3,
     {"Van Dyke", "Van Horn", "Van Buskirk", "Van Wyk", "Van der Berg", "Van Sickle", "Van Zandt", "Vos",
      "Bakker",   "Visser",   "Jansen",      "Mulder",  "Brouwer",      "Vermeer",    "Ten Eyck",  "Hoekstra",
      "Kuiper",   "Dijkstra", "Meijer",      "Smit",    "Veldman",      "Boer"},
     {"Pieter", "Jan", "Cornelis", "Hendrik", "Willem", "Dirk", "Gerrit", "Jacobus", "Klaas", "Teunis",
      "Arie", "Evert"},
     {"Geertje", "Aaltje", "Neeltje", "Johanna", "Maria", "Trijntje", "Grietje", "Hendrika", "Jannetje",
      "Cornelia", "Wilhelmina", "Antje"},
     {"Holland", "Netherlands", "Friesland, Holland", "Michigan", "New York"},
     {"Reformed Church Cem.", "Oak Grove Cem."}},
};

constexpr std::size_t kEnglish = 0;

// Families whose name the clerk wrote with its lower-case particle, by origin.
struct ParticleName {
    std::size_t origin;
    const char* name;
};
const ParticleName kParticleNames[] = {{1, "von Holt"},   {1, "von der Heide"}, {4, "de la Peña"},
                                       {4, "de la Cruz"}, {5, "du Bois"},       {5, "de Lisle"},
                                       {7, "de Vries"},   {7, "van der Linde"}, {7, "de Groot"}};

// Colour of the deceased, one family of spellings per colour.
const Table kWhite{"white", "white", "W", "W", "w", "White"};
const Table kBlack{"black", "black", "B", "B", "b", "colored", "colored", "Black"};
const Table kMulatto{"mulatto", "mulatto", "mulatto", "Mulatto", "mul."};

// Tolvane County
const Table kTownships{"Ashby",        "Corliss",  "Dunmore", "Fenwick",  "Grauholz",
                       "Kettle Creek", "Larkspur", "Nystad",  "Pellham",  "Ravensby",
                       "Sorrel Hill",  "Tamarack", "Wexley",  "Löwenthal"};
const Table kVillages{"Oak Grove",       "Halden",       "Stillwater Crossing", "Idlewood",
                      "Belvoir Springs", "Cedar Bend",   "Millbrook",           "Peñasco",
                      "Sainte-Élise",    "Harrow Mills", "Dunmore Station",     "Vinton Ferry",
                      "Jessup's Mill",   "Ravensby",     "Halden Junction"};
const Table kWards{"1st Ward", "2nd Ward", "3rd Ward", "4th Ward", "South Side", "Mill District"};
const Table kInstitutions{"County Poor Farm", "St. Agnes Hospital, Brenholm", "County Jail",
                          "Brenholm Hotel",   "Tolvane Co. Poor Farm",        "Sisters' Hospital"};
const Table kCountyCemeteries{
    "Brenholm City Cem.",    "Riverside Cem.",           "Oak Grove Cem.",    "Halden Cem.",
    "Ravensby Cem.",         "Sorrel Hill Cem.",         "Kettle Creek Cem.", "Idlewood Cem.",
    "Cedar Bend Cem.",       "Millbrook Cem.",           "Wexley Cem.",       "Greenlawn Cem.",
    "County Poor Farm Cem.", "Potter's Field, Brenholm", "Brenholm"};
const Table kColouredCemeteries{"Mt. Olive A. M. E. Cem.", "Shiloh Baptist Cem.", "Brenholm City Cem.",
                                "Pleasant Hill Cem."};
const Table kHomeBurials{"home farm", "family cem.", "family graveyard", "on the farm",
                         "Family Burying Ground"};
const Table kOutOfCounty{"Ohio", "Kentucky", "Iowa", "Missouri", "Illinois", "Indiana", "Canada"};

// Work
const Table kMenWork{"farmer",       "farmer",         "farmer",       "farmer",        "laborer",
                     "laborer",      "farm hand",      "blacksmith",   "carpenter",     "merchant",
                     "teamster",     "miller",         "stock raiser", "saloon keeper", "physician",
                     "minister",     "school teacher", "clerk",        "section hand",  "railroad brakeman",
                     "wagon maker",  "harness maker",  "stone mason",  "tailor",        "shoemaker",
                     "cooper",       "lawyer",         "druggist",     "hotel keeper",  "butcher",
                     "tinner",       "well digger",    "day laborer",  "drayman",       "livery man",
                     "painter",      "brick maker",    "grocer",       "barber",        "undertaker",
                     "county clerk", "mail carrier",   "sawyer",       "engineer",      "coal miner",
                     "peddler",      "baker",          "cigar maker"};
const Table kWomenWork{"housewife", "housewife", "housewife",  "house keeper", "keeping house",
                       "housework", "domestic",  "seamstress", "none",         "school teacher",
                       "laundress", "milliner",  "cook",       "nurse",        "dressmaker",
                       "servant",   "at home"};
const Table kChildWork{"none", "child", "---", "at home", "school", "school girl", "school boy"};
const Table kOldMenWork{"farmer", "retired farmer", "none", "gentleman", "laborer", "retired"};

// Causes of death, by the kind of illness they were
const Table kInfantCauses{
    "cholera infantum", "convulsions", "teething",   "marasmus", "inanition",        "premature birth",
    "whooping cough",   "pneumonia",   "bronchitis", "spasms",   "summer complaint", "bowel trouble",
    "lung fever",       "croup",       "unknown",    "weakness", "thrush",           "congenital debility",
    "brain fever"};
const Table kChildCauses{"diphtheria",  "scarlet fever", "membranous croup",
                         "measles",     "typhoid fever", "whooping cough",
                         "brain fever", "pneumonia",     "diphtheria and croup",
                         "meningitis",  "worms",         "inflammation of bowels",
                         "scrofula",    "la grippe"};
const Table kAdultCauses{"consumption",
                         "consumption",
                         "typhoid fever",
                         "pneumonia",
                         "heart disease",
                         "Bright's disease",
                         "la grippe",
                         "malaria fever",
                         "congestive chill",
                         "appendicitis",
                         "cancer of stomach",
                         "erysipelas",
                         "blood poison",
                         "peritonitis",
                         "pleurisy",
                         "rheumatism",
                         "dropsy",
                         "diabetes",
                         "flux",
                         "liver complaint",
                         "tuberculosis",
                         "inflammation of bowels",
                         "smallpox",
                         "nervous prostration",
                         "heart trouble",
                         "lung trouble"};
const Table kChronicCauses{"consumption", "cancer",   "dropsy",       "Bright's disease", "heart disease",
                           "rheumatism",  "diabetes", "tuberculosis", "paralysis",        "asthma"};
const Table kChildbirthCauses{"childbirth", "puerperal fever", "confinement", "child bed fever",
                              "convulsions in childbirth"};
const Table kSuddenCauses{"kicked by horse", "gunshot wound",
                          "killed by train", "struck by lightning",
                          "drowned",         "fall from wagon",
                          "runaway team",    "crushed by tree",
                          "suicide",         "burned",
                          "well cave-in",    "murdered",
                          "accident",        "sunstroke",
                          "frozen",          "heart failure",
                          "apoplexy",        "fall from hay loft",
                          "gored by bull"};
const Table kOldCauses{"old age",
                       "old age",
                       "senility",
                       "apoplexy",
                       "paralysis",
                       "heart failure",
                       "dropsy",
                       "la grippe",
                       "cancer",
                       "pneumonia",
                       "softening of brain",
                       "general debility",
                       "asthma",
                       "stroke",
                       "old age and la grippe"};
const Table kLongCauses{"pneumonia following measles, with complications of the heart and kidneys",
                        "injuries received when thrown from a buggy on the Halden road",
                        "consumption of the bowels and lungs, contracted in the army"};

enum class Illness { Infant, Acute, Chronic, Sudden, Stillborn };

// Notes the clerk or the transcriber put in the margin
const Table kNotes{"Inquest held",
                   "Coroner's inquest held",
                   "Died at the County Poor Farm",
                   "Twin",
                   "Illegitimate",
                   "Body shipped by rail for burial elsewhere",
                   "Entry crossed out in register",
                   "Stranger, name not known",
                   "From coroner's report, no parents given",
                   "Parents' names written in another hand",
                   "Date of death written over",
                   "Age given by neighbor",
                   "Entered twice in register",
                   "Killed in runaway accident on the Halden road",
                   "Drowned in Kettle Creek",
                   "Lived near Peñasco",
                   "Found dead in field",
                   "Reported by the undertaker",
                   "Reported late by family"};
const Table kLongNotes{"Record partly torn away; name, parents and place of birth read from the index",
                       "Entry added at foot of page in pencil; the clerk's initials follow the date"};

const char* const kMonthFull[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Father's names the clerk often shortened
struct Abbreviation {
    const char* name;
    const char* shortForm;
};
const Abbreviation kAbbreviations[] = {{"William", "Wm."},  {"Charles", "Chas."}, {"John", "Jno."},
                                       {"James", "Jas."},   {"George", "Geo."},   {"Thomas", "Thos."},
                                       {"Samuel", "Saml."}, {"Joseph", "Jos."},   {"Benjamin", "Benj."}};

// Nicknames the transcriber kept in quotes
struct Nickname {
    const char* name;
    const char* nick;
};
const Nickname kNicknames[] = {
    {"William", "Bill"},    {"Charles", "Charlie"},  {"James", "Jim"},       {"Robert", "Bob"},
    {"Thomas", "Tom"},      {"John", "Jack"},        {"Henry", "Hank"},      {"Patrick", "Paddy"},
    {"Edward", "Ned"},      {"Samuel", "Sam"},       {"Joseph", "Joe"},      {"Michael", "Mike"},
    {"Daniel", "Dan"},      {"Benjamin", "Ben"},     {"Friedrich", "Fritz"}, {"Heinrich", "Heinie"},
    {"Margaret", "Maggie"}, {"Elizabeth", "Lizzie"}, {"Mary", "Polly"},      {"Sarah", "Sallie"},
    {"Martha", "Mattie"},   {"Catherine", "Kate"},   {"Bridget", "Biddy"},   {"Ole", "Big Ole"}};

// ---------------------------------------------------------------------------
// Calendar (proleptic Gregorian, days counted from 1970-01-01)

std::int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = static_cast<int>(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Date {
    int y, m, d;
};

Date civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = static_cast<int>(yoe + era * 400) + (m <= 2);
    return {y, m, d};
}

// 0 Sunday .. 6 Saturday; the first of January 1970 was a Thursday.
int weekday(std::int64_t z) {
    return static_cast<int>(((z + 4) % 7 + 7) % 7);
}

// The fourth Thursday of November, the day the register's "Thanksgiving" means.
int thanksgivingDay(int year) {
    const int first = 1 + (4 - weekday(daysFromCivil(year, 11, 1)) + 7) % 7;
    return first + 21;
}

// ---------------------------------------------------------------------------
// One register entry

enum class AgeGroup { Stillborn, Days, Months, Toddler, Child, Young, Middle, Elder, Aged };

struct Layout {
    int book = 1;
    int page = 0; // 1-based, before wrapping at 999
    int line = 0;
    int linesOnPage = 0;
};

class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    // Fills the 24 columns of entry `index` (0-based) of a register of `total`.
    void makeEntry(long index, long total, std::array<std::string, 24>& col);

private:
    const Origin& pickOrigin();
    char initial();
    std::string monthText(int m);
    std::string dayText(int d);
    std::string shortDate(const Date& dt);
    std::string givenNames(const Origin& o, bool male);
    std::string fatherName(const Origin& o, const std::string& surname);
    std::string motherName(const Origin& o, const std::string& maiden, const std::string& married);
    std::string unknownParent();
    std::string pageReference();
    std::string localPlace();
    std::string placeOfBirth(const Origin& o, AgeGroup g);
    std::string placeOfDeath();
    std::string placeOfInterment(const Origin& o, bool coloured, const std::string& homeland);
    std::string ageText(AgeGroup g, int& years);
    std::string maritalText(AgeGroup g, int years, bool male, int& state);
    std::string occupation(AgeGroup g, bool male, int marital);
    std::string duration(Illness kind);
    void notes(std::array<std::string, 24>& col);

    Rng rng_;
    Layout at_;
};

const Origin& Generator::pickOrigin() {
    unsigned roll = rng_.below(100);
    for (const Origin& o : kOrigins) {
        if (roll < o.weight)
            return o;
        roll -= o.weight;
    }
    return kOrigins[kEnglish];
}

// A middle initial, drawn about as often as each letter starts a name.
char Generator::initial() {
    static constexpr std::string_view kLetters = "AAABBCCCDDEEEFFGGHHHJJJKLLLMMMNOPRRSSSSTTWW";
    return kLetters[rng_.below(static_cast<std::uint32_t>(kLetters.size()))];
}

std::string Generator::monthText(int m) {
    const unsigned roll = rng_.below(100);
    std::string s;
    if (roll < 52) {
        s = (m == 9 && rng_.odds(6000)) ? "Sept" : kMonthShort[m - 1];
    } else if (roll < 60) {
        s = (m == 9 && rng_.odds(5000)) ? "Sept" : kMonthShort[m - 1];
        if (m != 5)
            s += '.';
    } else if (roll < 87) {
        s = kMonthFull[m - 1];
    } else if (roll < 96) {
        s = kMonthFull[m - 1];
        lowerFirst(s);
    } else {
        s = kMonthShort[m - 1];
        lowerFirst(s);
    }
    return s;
}

std::string Generator::dayText(int d) {
    const unsigned roll = rng_.below(1000);
    if (roll < 880)
        return num(d);
    if (roll < 990)
        return ordinal(d);
    return num(d) + "?";
}

// "Jan 7 1893" and the other ways the clerk wrote a date in the later columns.
std::string Generator::shortDate(const Date& dt) {
    const unsigned roll = rng_.below(100);
    const std::string mon = (dt.m == 9 && rng_.odds(5000)) ? "Sept" : kMonthShort[dt.m - 1];
    if (roll < 72)
        return cat(mon, " ", num(dt.d), " ", num(dt.y));
    if (roll < 82)
        return cat(mon, dt.m == 5 ? "" : ".", " ", num(dt.d), ", ", num(dt.y));
    if (roll < 94)
        return cat(num(dt.m), "/", num(dt.d), "/", num(dt.y));
    if (roll < 97)
        return cat(num(dt.m), "-", num(dt.d), "-", num(dt.y % 100 < 10 ? dt.y : dt.y % 100));
    return cat(kMonthFull[dt.m - 1], " ", num(dt.d), " ", num(dt.y));
}

std::string Generator::givenNames(const Origin& o, bool male) {
    const Table& names = male ? o.maleNames : o.femaleNames;
    std::string s = names.pickCommon(rng_);
    const unsigned roll = rng_.below(100);
    if (roll < 24) {
        const std::string& second = names.pick(rng_);
        if (second != s)
            s += " " + second;
    } else if (roll < 32) {
        s += " ";
        s += initial();
        s += '.';
    }
    return s;
}

std::string Generator::fatherName(const Origin& o, const std::string& surname) {
    std::string first = o.maleNames.pickCommon(rng_);
    std::string middle;
    const unsigned roll = rng_.below(100);
    if (roll < 22) {
        middle = o.maleNames.pick(rng_);
        if (middle == first)
            middle.clear();
    } else if (roll < 40) {
        middle = std::string(1, initial()) + ".";
    }

    // The ways a father's name turns up in the register, rarest last.
    const unsigned odd = rng_.below(10000);
    if (odd < 300) {
        for (const Abbreviation& a : kAbbreviations)
            if (first == a.name) {
                first = a.shortForm;
                break;
            }
    } else if (odd < 400) {
        for (const Nickname& n : kNicknames)
            if (first == n.name) {
                first = cat(first, " \"", n.nick, "\"");
                middle.clear();
                break;
            }
    } else if (odd < 480) {
        first = cat("[", first, "]");
    } else if (odd < 520) {
        first = "(illegible)";
        middle.clear();
    }

    std::string s = first;
    if (!middle.empty())
        s += " " + middle;
    s += " " + surname;

    const unsigned tail = rng_.below(10000);
    if (tail < 140)
        s += rng_.odds(5000) ? " Jr." : ", Jr.";
    else if (tail < 240)
        s += rng_.odds(5000) ? " Sr." : ", Sr.";
    else if (tail < 260)
        s += " Jr";
    else if (tail < 330)
        s += rng_.odds(5000) ? " (Rev.)" : (rng_.odds(5000) ? " (Dr.)" : " (dec'd)");
    else if (tail < 400)
        s += "?";
    else if (tail < 440)
        s = "*" + s;
    else if (tail < 455)
        s = s.substr(s.rfind(' ') + 1); // surname only
    return s;
}

std::string Generator::motherName(const Origin& o, const std::string& maiden, const std::string& married) {
    std::string first = o.femaleNames.pickCommon(rng_);
    if (rng_.odds(1200)) {
        const std::string& middle = o.femaleNames.pick(rng_);
        if (middle != first)
            first += " " + middle;
    }
    const unsigned odd = rng_.below(10000);
    if (odd < 90)
        return first; // given name only
    if (odd < 200)
        return cat(first, " (", maiden, ") ", married);
    if (odd < 260)
        return cat("[", first, "] ", maiden);
    if (odd < 300)
        return cat("(illegible) ", maiden);
    if (odd < 370)
        return cat(first, " ", maiden, "?");
    if (odd < 400)
        return cat("*", first, " ", maiden);
    return cat(first, " ", maiden);
}

std::string Generator::unknownParent() {
    const unsigned roll = rng_.below(100);
    if (roll < 40)
        return "Unknown";
    if (roll < 47)
        return "unknown";
    if (roll < 55)
        return "Unknown (not given)";
    if (roll < 75)
        return "---";
    if (roll < 80)
        return "not given";
    return "";
}

std::string Generator::pageReference() {
    const int here = at_.page;
    const int target = here > 1 ? rng_.range(1, here - 1) : here + 1;
    return cat(rng_.odds(8000) ? "See page " : "See Page ", num((target - 1) % 999 + 1));
}

std::string Generator::localPlace() {
    const unsigned roll = rng_.below(100);
    if (roll < 34)
        return "Brenholm";
    if (roll < 40)
        return cat("Brenholm, ", kWards.pick(rng_));
    if (roll < 64)
        return cat(kTownships.pick(rng_), " Twp.");
    if (roll < 68)
        return cat(kTownships.pick(rng_), " Township");
    if (roll < 92)
        return kVillages.pick(rng_);
    return cat(kTownships.pick(rng_), " Twp., Tolvane Co.");
}

std::string Generator::placeOfBirth(const Origin& o, AgeGroup g) {
    const unsigned odd = rng_.below(10000);
    if (odd < 150)
        return "---";
    if (odd < 300)
        return "";
    if (odd < 380)
        return "Unknown";
    if (odd < 383)
        return "Bremerhaven, Hanover, Germany; came to this county in the year 1881";

    unsigned local = 20;
    if (g <= AgeGroup::Child)
        local = 88;
    else if (g == AgeGroup::Young)
        local = 55;
    else if (g == AgeGroup::Middle)
        local = 30;
    if (rng_.below(100) < local) {
        const unsigned roll = rng_.below(100);
        if (roll < 8)
            return "Tolvane Co.";
        if (roll < 12)
            return "this county";
        return localPlace();
    }
    if (rng_.below(100) < 82)
        return o.homelands.pick(rng_);
    return kOrigins[kEnglish].homelands.pick(rng_);
}

std::string Generator::placeOfDeath() {
    const unsigned odd = rng_.below(10000);
    if (odd < 10)
        return "Nearby farm";
    if (odd < 110)
        return "---";
    if (odd < 160)
        return "";
    if (odd < 190)
        return "Brenholm?";
    if (odd < 420) {
        const std::string& where = rng_.odds(7000) ? kVillages.pick(rng_) : std::string("Brenholm");
        return cat(rng_.odds(7000) ? "near " : "Near ", where);
    }
    if (odd < 620)
        return kInstitutions.pick(rng_);
    if (odd < 780)
        return "at home";
    if (odd < 880)
        return cat("home, ", kTownships.pick(rng_), " Twp.");
    return localPlace();
}

std::string Generator::placeOfInterment(const Origin& o, bool coloured, const std::string& homeland) {
    const unsigned odd = rng_.below(10000);
    if (odd < 180)
        return "---";
    if (odd < 380)
        return "";
    if (odd < 420)
        return "St. --- Cem.";
    if (odd < 440)
        return cat(kVillages.pick(rng_), " --- Cem.");
    if (odd < 520)
        return cat(rng_.odds(6000) ? "near " : "Near ", kVillages.pick(rng_));
    if (odd < 800)
        return kHomeBurials.pick(rng_);
    if (odd < 1000) {
        for (std::uint32_t i = 0; i < kOutOfCounty.size(); ++i)
            if (homeland == kOutOfCounty[i])
                return cat("shipped to ", homeland);
        return cat("removed to ", kOutOfCounty.pick(rng_));
    }
    if (coloured)
        return kColouredCemeteries.pick(rng_);
    if (rng_.below(100) < 42)
        return o.churchyards.pick(rng_);
    return kCountyCemeteries.pickCommon(rng_);
}

std::string Generator::ageText(AgeGroup g, int& years) {
    years = 0;
    if (rng_.odds(80))
        return rng_.odds(7000) ? "" : "---";
    switch (g) {
    case AgeGroup::Stillborn: {
        const unsigned roll = rng_.below(100);
        return roll < 60 ? "stillborn" : roll < 80 ? "" : roll < 90 ? "0" : "still born";
    }
    case AgeGroup::Days: {
        const unsigned roll = rng_.below(100);
        if (roll < 12)
            return cat(num(rng_.range(1, 23)), " hrs");
        if (roll < 22)
            return "1 day";
        if (roll < 85)
            return cat(num(rng_.range(2, 29)), " days");
        return cat(num(rng_.range(1, 4)), " wks");
    }
    case AgeGroup::Months: {
        const int m = rng_.range(1, 11);
        const unsigned roll = rng_.below(100);
        if (roll < 60)
            return cat(num(m), m == 1 ? " mo" : " mos");
        if (roll < 85)
            return cat(num(m), " mo");
        return cat(num(m), " months");
    }
    default:
        break;
    }

    int lo = 1, hi = 4;
    switch (g) {
    case AgeGroup::Toddler:
        lo = 1;
        hi = 4;
        break;
    case AgeGroup::Child:
        lo = 5;
        hi = 14;
        break;
    case AgeGroup::Young:
        lo = 15;
        hi = 29;
        break;
    case AgeGroup::Middle:
        lo = 30;
        hi = 49;
        break;
    case AgeGroup::Elder:
        lo = 50;
        hi = 69;
        break;
    default:
        lo = 70;
        hi = rng_.odds(300) ? 104 : 96;
        break;
    }
    years = rng_.range(lo, hi);
    const unsigned roll = rng_.below(1000);
    if (g == AgeGroup::Toddler && roll < 300) {
        const int m = rng_.range(1, 11);
        std::string s = cat(num(years), years == 1 ? " yr " : " yrs ", num(m), m == 1 ? " mo" : " mos");
        if (s.size() > 10)
            s = cat(num(years), " y ", num(m), " m");
        return s;
    }
    if (roll < 780)
        return num(years);
    if (roll < 900)
        return cat(num(years), " yrs");
    if (roll < 940)
        return cat(num(years), " years");
    if (roll < 975)
        return cat(num(years), "?");
    return cat("abt ", num(years));
}

// state: 0 single, 1 married, 2 widowed
std::string Generator::maritalText(AgeGroup g, int years, bool male, int& state) {
    const unsigned roll = rng_.below(100);
    switch (g) {
    case AgeGroup::Young:
        state = roll < 50 ? 0 : roll < 95 ? 1 : 2;
        break;
    case AgeGroup::Middle:
        state = roll < 12 ? 0 : roll < 82 ? 1 : 2;
        break;
    case AgeGroup::Elder:
        state = roll < 10 ? 0 : roll < 65 ? 1 : 2;
        break;
    case AgeGroup::Aged:
        state = roll < 10 ? 0 : roll < 45 ? 1 : 2;
        break;
    default:
        state = 0;
        break;
    }
    if (years > 0 && years < 17)
        state = 0;
    const unsigned style = rng_.below(100);
    if (style < 3)
        return rng_.odds(5000) ? "---" : "";
    const bool letter = style < 22;
    switch (state) {
    case 1:
        return letter ? "M" : (style < 30 ? "Married" : "married");
    case 2:
        if (letter)
            return "W";
        return male ? "widower" : (style < 40 ? "widowed" : "widow");
    default:
        if (g <= AgeGroup::Months && style < 50)
            return "";
        return letter ? "S" : (style < 30 ? "Single" : "single");
    }
}

std::string Generator::occupation(AgeGroup g, bool male, int marital) {
    if (rng_.odds(250))
        return rng_.odds(5000) ? "" : "---";
    std::string s;
    if (g <= AgeGroup::Toddler)
        return rng_.odds(8000) ? "" : kChildWork.pick(rng_);
    if (g == AgeGroup::Child)
        s = kChildWork.pick(rng_);
    else if (!male) {
        s = kWomenWork.pickCommon(rng_);
        if (marital == 0 && s.compare(0, 5, "house") == 0)
            s = rng_.odds(5000) ? "at home" : "domestic";
    } else if (g == AgeGroup::Aged)
        s = kOldMenWork.pickCommon(rng_);
    else
        s = kMenWork.pickCommon(rng_);
    if (rng_.below(100) < 28)
        capitalize(s);
    return s;
}

std::string Generator::duration(Illness kind) {
    const unsigned odd = rng_.below(100);
    if (odd < 9)
        return "";
    if (odd < 12)
        return "---";
    std::string s;
    switch (kind) {
    case Illness::Stillborn:
        return rng_.odds(5000) ? "" : "---";
    case Illness::Infant: {
        const unsigned roll = rng_.below(100);
        if (roll < 25)
            s = "from birth";
        else if (roll < 70)
            s = cat(num(rng_.range(2, 20)), " days");
        else if (roll < 85)
            s = cat(num(rng_.range(1, 3)), " wks");
        else
            s = cat(num(rng_.range(3, 20)), " hours");
        break;
    }
    case Illness::Acute: {
        const unsigned roll = rng_.below(100);
        if (roll < 55)
            s = cat(num(rng_.range(2, 21)), " days");
        else if (roll < 80)
            s = cat(num(rng_.range(1, 6)), " weeks");
        else if (roll < 90)
            s = "1 week";
        else
            s = cat(num(rng_.range(2, 4)), " mos");
        break;
    }
    case Illness::Chronic: {
        const unsigned roll = rng_.below(100);
        if (roll < 40)
            s = cat(num(rng_.range(2, 11)), " months");
        else if (roll < 75)
            s = cat(num(rng_.range(2, 12)), " years");
        else if (roll < 85)
            s = "1 year";
        else if (roll < 93)
            s = "several years";
        else
            s = "long time";
        break;
    }
    case Illness::Sudden: {
        const unsigned roll = rng_.below(100);
        if (roll < 40)
            s = "sudden";
        else if (roll < 65)
            s = "instantly";
        else if (roll < 80)
            s = "few minutes";
        else
            s = cat(num(rng_.range(1, 12)), " hours");
        break;
    }
    }
    if (rng_.odds(150))
        s += "?";
    if (rng_.below(100) < 15)
        capitalize(s);
    return s;
}

void Generator::notes(std::array<std::string, 24>& col) {
    col[22].clear();
    col[23].clear();
    const unsigned roll = rng_.below(10000);
    std::string text;
    if (roll < 6)
        text = kLongNotes.pick(rng_);
    else if (roll < 60)
        text = pageReference();
    else if (roll < 420)
        text = kNotes.pick(rng_);
    else if (roll < 470)
        text = cat("Also see Book ", num(at_.book), ", ", pageReference().substr(4));
    else
        return;

    // The register's notes column was narrow; the rest ran over into a second one.
    const std::size_t split = rng_.odds(7000) ? 24 : 20 + rng_.below(9);
    if (text.size() > split) {
        col[22] = text.substr(0, split);
        col[23] = text.substr(split);
    } else {
        col[22] = text;
    }
}

void Generator::makeEntry(long index, long total, std::array<std::string, 24>& col) {
    for (std::string& c : col)
        c.clear();

    // Book 1 runs 1892 to 1903 and takes somewhat fewer entries than book 2.
    const long inBook1 = total < 2 ? total : total * 45 / 100;
    const int book = index < inBook1 ? 1 : 2;
    const long bookSize = book == 1 ? inBook1 : total - inBook1;
    const long k = book == 1 ? index : index - inBook1;

    if (book != at_.book || index == 0) {
        at_ = Layout{};
        at_.book = book;
    }
    if (at_.line >= at_.linesOnPage) {
        ++at_.page;
        at_.line = 0;
        at_.linesOnPage = rng_.range(25, 30);
    }
    ++at_.line;

    // Entries run in date order through each book, give or take a few weeks.
    const std::int64_t first = daysFromCivil(book == 1 ? 1892 : 1904, 1, 1);
    const std::int64_t last = daysFromCivil(book == 1 ? 1903 : 1915, 12, 31);
    const std::int64_t span = last - first + 1;
    std::int64_t day = first + (2 * static_cast<std::int64_t>(k) + 1) * span / (2 * bookSize);
    day += rng_.range(-24, 24);
    day = std::clamp(day, first, last);
    Date death = civilFromDays(day);

    col[0] = num(book);
    col[1] = zeroPad3((at_.page - 1) % 999 + 1);
    col[2] = num(at_.line);

    // Who died
    const Origin& origin = pickOrigin();
    bool coloured = false;
    const std::string* colour = &kWhite.pick(rng_);
    if (&origin == &kOrigins[kEnglish] && rng_.below(100) < 24) {
        coloured = true;
        colour = rng_.below(100) < 80 ? &kBlack.pick(rng_) : &kMulatto.pick(rng_);
    }
    const bool male = rng_.below(100) < 52;

    AgeGroup group;
    {
        const unsigned roll = rng_.below(100);
        group = roll < 3    ? AgeGroup::Stillborn
                : roll < 10 ? AgeGroup::Days
                : roll < 24 ? AgeGroup::Months
                : roll < 33 ? AgeGroup::Toddler
                : roll < 38 ? AgeGroup::Child
                : roll < 48 ? AgeGroup::Young
                : roll < 63 ? AgeGroup::Middle
                : roll < 80 ? AgeGroup::Elder
                            : AgeGroup::Aged;
    }
    int years = 0;
    const std::string age = ageText(group, years);
    int marital = 0;
    const std::string maritalWord = maritalText(group, years, male, marital);

    std::string familyName = origin.surnames.pickCommon(rng_);
    if (rng_.odds(60)) {
        const auto originIndex = static_cast<std::size_t>(&origin - kOrigins);
        std::vector<const char*> particles;
        for (const ParticleName& p : kParticleNames)
            if (p.origin == originIndex)
                particles.push_back(p.name);
        if (!particles.empty())
            familyName = toCp1252(particles[rng_.below(static_cast<std::uint32_t>(particles.size()))]);
    }
    std::string surname = familyName;
    std::string fatherSurname = familyName;
    if (!male && marital != 0) {
        // A wife or widow is entered under her husband's name.
        const Origin& fathers = rng_.below(100) < 80 ? origin : pickOrigin();
        fatherSurname = fathers.surnames.pickCommon(rng_);
    }
    const Origin& mothers = (coloured || rng_.below(100) < 85) ? origin : pickOrigin();
    const std::string maiden = mothers.surnames.pickCommon(rng_);

    {
        const unsigned odd = rng_.below(10000);
        if (odd < 25)
            surname = cat("[", surname.substr(0, 2), "]", surname.substr(2));
        else if (odd < 40)
            surname = rng_.odds(5000) ? "(Unknown)" : "(illegible)";
        else if (odd < 55)
            lowerFirst(surname);
        else if (odd < 95)
            surname += "?";
        else if (odd < 100)
            surname = "---";
    }
    col[3] = surname;

    std::string given;
    if (group == AgeGroup::Stillborn || (group == AgeGroup::Days && rng_.below(100) < 45)) {
        const unsigned roll = rng_.below(100);
        given = roll < 45   ? "Infant"
                : roll < 70 ? ""
                : roll < 80 ? (male ? "infant son" : "infant dau.")
                : roll < 90 ? "Baby"
                            : "Infant of";
    } else {
        given = givenNames(origin, male);
        const unsigned odd = rng_.below(10000);
        if (odd < 150) {
            if (!male && marital == 1)
                given = cat("Mrs. ", origin.maleNames.pickCommon(rng_));
        } else if (odd < 170) {
            given.clear();
        } else if (odd < 200) {
            given += "?";
        } else if (odd < 240) {
            for (const Nickname& n : kNicknames)
                if (given.compare(0, std::strlen(n.name), n.name) == 0) {
                    given = cat(n.name, " \"", n.nick, "\"");
                    break;
                }
        } else if (odd < 250) {
            given = cat("[", given, "]");
        } else if (odd < 257) {
            given = "---";
        }
    }
    col[4] = given;

    col[5] = *colour;
    if (rng_.odds(40))
        col[5] = rng_.odds(5000) ? "" : "---";

    {
        const unsigned roll = rng_.below(1000);
        if (roll < 2)
            col[6] = "";
        else if (roll < 400)
            col[6] = male ? "m" : "f";
        else if (roll < 850)
            col[6] = male ? "M" : "F";
        else if (roll < 970)
            col[6] = male ? "male" : "female";
        else
            col[6] = male ? "Male" : "Female";
    }
    col[7] = age;

    // Parents: the older the deceased, the less anyone knew of them.
    unsigned unknownFather = 3, unknownMother = 4;
    switch (group) {
    case AgeGroup::Young:
        unknownFather = 12;
        unknownMother = 14;
        break;
    case AgeGroup::Middle:
        unknownFather = 25;
        unknownMother = 28;
        break;
    case AgeGroup::Elder:
        unknownFather = 38;
        unknownMother = 42;
        break;
    case AgeGroup::Aged:
        unknownFather = 55;
        unknownMother = 60;
        break;
    default:
        break;
    }
    bool illegitimate = false;
    if (rng_.odds(40)) {
        col[8] = pageReference();
    } else if (group <= AgeGroup::Months && rng_.odds(120)) {
        col[8] = rng_.odds(5000) ? "---" : "";
        illegitimate = true;
    } else if (rng_.below(100) < unknownFather) {
        col[8] = unknownParent();
    } else {
        col[8] = fatherName(origin, fatherSurname);
    }
    if (rng_.odds(30))
        col[9] = pageReference();
    else if (rng_.below(100) < unknownMother)
        col[9] = unknownParent();
    else
        col[9] = motherName(mothers, maiden, fatherSurname);

    col[10] = maritalWord;
    const std::string birthplace = placeOfBirth(origin, group);
    col[11] = birthplace;
    col[12] = occupation(group, male, marital);

    // Date of death, with the register's ways of writing it
    std::string month = monthText(death.m);
    std::string dayOfMonth = dayText(death.d);
    if (death.m == 11 && rng_.odds(450)) {
        death.d = thanksgivingDay(death.y);
        day = daysFromCivil(death.y, death.m, death.d);
        if (rng_.odds(5000)) {
            month = rng_.odds(8500) ? "Thanksgiving" : "thanksgiving";
            dayOfMonth.clear();
        } else {
            month = "Nov";
            dayOfMonth = rng_.odds(8500) ? "Thanksgiving" : "Thanksgiving Day";
        }
    } else {
        const unsigned odd = rng_.below(10000);
        if (odd < 45)
            month = "---";
        else if (odd < 110)
            dayOfMonth = "---";
        else if (odd < 150)
            dayOfMonth.clear();
        else if (odd < 165) {
            month.clear();
            dayOfMonth.clear();
        }
    }
    col[13] = month;
    col[14] = dayOfMonth;
    col[15] = num(death.y);
    if (rng_.odds(50))
        col[15] += "?";

    col[16] = placeOfDeath();

    // Cause and how long it lasted
    Illness kind = Illness::Acute;
    std::string cause;
    if (group == AgeGroup::Stillborn) {
        kind = Illness::Stillborn;
        cause = rng_.odds(7000) ? "stillborn" : "still birth";
    } else if (rng_.odds(3)) {
        cause = kLongCauses.pick(rng_);
        kind = Illness::Chronic;
    } else if (rng_.below(100) < 7) {
        cause = kSuddenCauses.pickCommon(rng_);
        kind = Illness::Sudden;
    } else if (group <= AgeGroup::Months) {
        cause = kInfantCauses.pickCommon(rng_);
        kind = Illness::Infant;
    } else if (group <= AgeGroup::Child) {
        cause = kChildCauses.pickCommon(rng_);
    } else if (!male && years >= 16 && years <= 45 && marital != 0 && rng_.below(100) < 22) {
        cause = kChildbirthCauses.pick(rng_);
    } else if (group == AgeGroup::Aged || (group == AgeGroup::Elder && rng_.below(100) < 35)) {
        cause = kOldCauses.pickCommon(rng_);
        kind = rng_.below(100) < 60 ? Illness::Chronic : Illness::Acute;
    } else if (rng_.below(100) < 35) {
        cause = kChronicCauses.pickCommon(rng_);
        kind = Illness::Chronic;
    } else {
        cause = kAdultCauses.pickCommon(rng_);
    }
    {
        const unsigned odd = rng_.below(10000);
        if (odd < 100)
            cause = "---";
        else if (odd < 180)
            cause = "";
        else if (odd < 260)
            cause += "?";
        else if (odd < 2500)
            capitalize(cause);
    }
    col[17] = cause;
    col[18] = duration(kind);

    std::string homeland;
    for (std::uint32_t i = 0; i < origin.homelands.size(); ++i)
        if (birthplace == origin.homelands[i])
            homeland = birthplace;
    col[19] = placeOfInterment(origin, coloured, homeland);

    // Burial a day or three later; the entry some days or weeks after that.
    {
        const unsigned odd = rng_.below(100);
        const std::int64_t buried = day + (odd < 6 ? 0 : odd < 60 ? 1 : odd < 90 ? 2 : 3);
        if (odd >= 96)
            col[20] = odd == 99 ? "---" : "";
        else
            col[20] = shortDate(civilFromDays(buried));
        const std::int64_t recorded = buried + rng_.range(2, 50);
        col[21] = rng_.odds(350) ? "" : shortDate(civilFromDays(recorded));
    }

    notes(col);
    if (illegitimate && col[22].empty())
        col[22] = "Illegitimate";
}

// ---------------------------------------------------------------------------
// Writing

bool needsQuotes(std::string_view s) {
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 32 || c == ',' || c == '"')
            return true;
    }
    return false;
}

void putQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void putLine(std::string& out, const std::array<std::string, 24>& col, Rng& style) {
    // A handful of lines were typed with a blank after every comma.
    const bool spaced = style.odds(6);
    for (std::size_t i = 0; i < col.size(); ++i) {
        if (i > 0)
            out += spaced ? ", " : ",";
        const std::string& s = col[i];
        if (needsQuotes(s))
            putQuoted(out, s);
        else if (s.empty()) {
            // A trailing comma alone would not make a column, so the last one is always "".
            if (i + 1 == col.size() || style.odds(150))
                out += "\"\"";
        } else if (style.odds(300))
            putQuoted(out, s);
        else
            out += s;
    }
    out += "\r\n";
}

// ---------------------------------------------------------------------------
// Command line

constexpr std::uint64_t kDefaultSeed = 18921915;
constexpr long kDefaultRecords = 3000;
constexpr long kMaxRecords = 50000000;

void usage(std::FILE* to) {
    std::fputs("usage: mrv-gen [--records N] [--seed S] [--out PATH]\n"
               "Writes an invented Tolvane County death register (Windows-1252, CRLF lines).\n"
               "  --records N   number of entries (default 3000)\n"
               "  --seed S      random seed, decimal or 0x hex (default 18921915)\n"
               "  --out PATH    file to write (default: standard output)\n",
               to);
}

bool parseUnsigned(std::string_view text, std::uint64_t& value) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty())
        return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv) {
    long records = kDefaultRecords;
    std::uint64_t seed = kDefaultSeed;
    const char* outPath = nullptr;

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            usage(stdout);
            return 0;
        }
        if ((arg == "--records" || arg == "--seed" || arg == "--out") && i + 1 < argc) {
            const char* value = argv[++i];
            if (arg == "--out") {
                outPath = value;
                continue;
            }
            std::uint64_t v = 0;
            if (!parseUnsigned(value, v) ||
                (arg == "--records" && v > static_cast<std::uint64_t>(kMaxRecords))) {
                std::fprintf(stderr, "mrv-gen: bad value for %s: %s\n", argv[i - 1], value);
                return 2;
            }
            if (arg == "--records")
                records = static_cast<long>(v);
            else
                seed = v;
            continue;
        }
        std::fprintf(stderr, "mrv-gen: unexpected argument: %s\n", argv[i]);
        usage(stderr);
        return 2;
    }

    std::FILE* out = stdout;
    if (outPath) {
        out = std::fopen(outPath, "wb");
        if (!out) {
            std::perror(outPath);
            return 1;
        }
    } else {
#ifdef _WIN32
        _setmode(_fileno(stdout), _O_BINARY);
#endif
    }

    // Content and layout draw from separate streams, so a change in one does
    // not reshuffle the other.
    Generator gen(seed);
    Rng style(seed ^ 0x5DEECE66Dull);
    std::array<std::string, 24> col;
    std::string buffer;
    buffer.reserve(1 << 20);
    bool ok = true;
    for (long i = 0; i < records && ok; ++i) {
        gen.makeEntry(i, records, col);
        putLine(buffer, col, style);
        if (buffer.size() >= (1u << 20) - 4096 || i + 1 == records) {
            ok = std::fwrite(buffer.data(), 1, buffer.size(), out) == buffer.size();
            buffer.clear();
        }
    }
    if (std::fflush(out) != 0)
        ok = false;
    if (outPath && std::fclose(out) != 0)
        ok = false;
    if (!ok) {
        std::perror(outPath ? outPath : "mrv-gen");
        return 1;
    }
    return 0;
}
