// The families of the county and the ways their names were written.

#include "Tables.h"

namespace mrvgen {
namespace {

const Origin kOriginList[] = {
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

const ParticleName kParticleNameList[] = {{1, "von Holt"},   {1, "von der Heide"}, {4, "de la Peña"},
                                          {4, "de la Cruz"}, {5, "du Bois"},       {5, "de Lisle"},
                                          {7, "de Vries"},   {7, "van der Linde"}, {7, "de Groot"}};

const Abbreviation kAbbreviationList[] = {{"William", "Wm."},  {"Charles", "Chas."}, {"John", "Jno."},
                                          {"James", "Jas."},   {"George", "Geo."},   {"Thomas", "Thos."},
                                          {"Samuel", "Saml."}, {"Joseph", "Jos."},   {"Benjamin", "Benj."}};

const Nickname kNicknameList[] = {
    {"William", "Bill"},    {"Charles", "Charlie"},  {"James", "Jim"},       {"Robert", "Bob"},
    {"Thomas", "Tom"},      {"John", "Jack"},        {"Henry", "Hank"},      {"Patrick", "Paddy"},
    {"Edward", "Ned"},      {"Samuel", "Sam"},       {"Joseph", "Joe"},      {"Michael", "Mike"},
    {"Daniel", "Dan"},      {"Benjamin", "Ben"},     {"Friedrich", "Fritz"}, {"Heinrich", "Heinie"},
    {"Margaret", "Maggie"}, {"Elizabeth", "Lizzie"}, {"Mary", "Polly"},      {"Sarah", "Sallie"},
    {"Martha", "Mattie"},   {"Catherine", "Kate"},   {"Bridget", "Biddy"},   {"Ole", "Big Ole"}};

} // namespace

const std::span<const Origin> kOrigins = kOriginList;
const std::span<const ParticleName> kParticleNames = kParticleNameList;
const std::span<const Abbreviation> kAbbreviations = kAbbreviationList;
const std::span<const Nickname> kNicknames = kNicknameList;

} // namespace mrvgen
