#pragma once

#include "metaphone3/word_list.h"

/// Four-letter beginnings of names whose J may be spoken like a Y.
inline constexpr auto jAsYNames4 =
    wordList<4>("JACO", "JAHN", "JANA", "JANG", "JANI", "JANN", "JARA", "JEAN", "JENA", "JENE",
                "JENI", "JINA", "JOEL", "JOHN", "JONA", "JONE", "JONG", "JONI", "JOSH", "JOST",
                "JUDE", "JUHL", "JULE", "JULI", "JULY", "JUNE", "JUNG", "JUST");

/// Five-letter beginnings of names whose J may be spoken like a Y.
inline constexpr auto jAsYNames5 =
    wordList<5>("JACOB", "JAFFE", "JAGER", "JAKOB", "JANAE", "JANAY", "JANDA", "JANEE", "JANES",
                "JANEY", "JANIE", "JANIK", "JANIS", "JANKE", "JANNA", "JANTZ", "JANUS", "JAYNA",
                "JEANA", "JEANE", "JEANS", "JENAE", "JENEE", "JENNA", "JENNI", "JENNY", "JESKE",
                "JETER", "JETTA", "JINNY", "JOANA", "JOANE", "JOANN", "JOHNA", "JOHNS", "JONAH",
                "JONAS", "JONIE", "JONNA", "JOSEF", "JOSHI", "JOSUE", "JUDAH", "JULEE", "JULES",
                "JULIA", "JULIE", "JULIO", "JUNIE", "JUNKO", "JUSTA", "JUTTA");

/// Six-letter beginnings of names whose J may be spoken like a Y.
inline constexpr auto jAsYNames6 = wordList<6>(
    "JACOBI", "JACOBO", "JACOBS", "JACOBY", "JAEGER", "JAGGER", "JAHNKE", "JAIMEE", "JANEAN",
    "JANEEN", "JANELL", "JANENE", "JANETH", "JANETT", "JANINA", "JANINE", "JANISE", "JANNET",
    "JANNEY", "JANNIE", "JANSEN", "JANSON", "JANYCE", "JANZEN", "JARBOE", "JARMAN", "JAROSZ",
    "JASMIN", "JAZMIN", "JEANIE", "JEANNA", "JEANNE", "JENELL", "JENEVA", "JENICE", "JENINE",
    "JENNER", "JENSEN", "JENSON", "JEPSEN", "JEPSON", "JERGEN", "JESSEN", "JETTON", "JOANIE",
    "JOANNA", "JOANNE", "JOEANN", "JOELLA", "JOELLE", "JOESPH", "JOETTE", "JOHANA", "JOHNIE",
    "JOHNNA", "JOHNNY", "JOHSON", "JONELL", "JONNIE", "JONSON", "JORDAN", "JORDEN", "JORDON",
    "JOSEFA", "JOSEPH", "JOSHUA", "JOSIAH", "JOSLIN", "JOSPEH", "JOVITA", "JUDITH", "JUDSON",
    "JUHASZ", "JULENE", "JULIAN", "JULIEN", "JULIET", "JULIUS", "JUNIOR", "JUNKER");

/// Seven-letter beginnings of names whose J may be spoken like a Y.
inline constexpr auto jAsYNames7 = wordList<7>(
    "JACOBUS", "JADWIGA", "JAGGERS", "JAMISON", "JANELLA", "JANELLE", "JANESSA", "JANETTA",
    "JANETTE", "JANICKI", "JANIECE", "JANSSEN", "JANSSON", "JANTZEN", "JANUARY", "JARDINE",
    "JASMINE", "JAZMINE", "JEANENE", "JEANETT", "JEANICE", "JEANNIE", "JELINEK", "JENELLE",
    "JENETTE", "JENNELL", "JENNINE", "JENNING", "JESENIA", "JHONSON", "JOACHIM", "JOANNIE",
    "JOELLEN", "JOHANNA", "JOHANNE", "JOHNNIE", "JOHNSEN", "JOHNSIE", "JOHNSON", "JOLANDA",
    "JONELLE", "JOSELYN", "JOSEPHS", "JOSETTE", "JOURDAN", "JOZWIAK", "JULIANA", "JULIANE",
    "JULIANN", "JULIANO", "JULIETA", "JULISSA", "JURGENS", "JUSTINA");

/// Eight-letter beginnings of names whose J may be spoken like a Y.
inline constexpr auto jAsYNames8 =
    wordList<8>("JACOBSEN", "JACOBSON", "JANNETTE", "JANOUSEK", "JARNAGIN", "JARNIGAN", "JASINSKI",
                "JAWORSKI", "JEANELLE", "JEANETTA", "JEANETTE", "JEANNINE", "JELLISON", "JENNEFER",
                "JENNETTE", "JEPPESEN", "JEREMIAH", "JOHANNES", "JOHANSEN", "JOHANSON", "JOHNETTA",
                "JOHNETTE", "JOHNSTON", "JONATHAN", "JONATHON", "JOSEFINA", "JOSEFINE", "JOSPHINE",
                "JUERGENS", "JULIANNA", "JULIANNE", "JULIEANN", "JULIENNE", "JULIETTA");

/// Nine-letter beginnings of names whose J may be spoken like a Y.
inline constexpr auto jAsYNames9 =
    wordList<9>("JABLONSKI", "JANKOWSKI", "JEANMARIE", "JEANNETTA", "JEANNETTE", "JIMMERSON",
                "JOHANNSEN", "JOHANSSON", "JOHNATHAN", "JOHNATHON", "JOHNSTONE", "JORGENSEN",
                "JORGENSON", "JOSEPHINA", "JOSEPHINE", "JOSEPHSON", "JURGENSEN");

/// A Spanish J with the two letters on either side of it.
inline constexpr auto spanishJContexts = wordList<5>(
    "BEJAR", "BOJOR", "CAJIG", "DEJAS", "DUJAN", "DUJAR", "FAJAR", "LUJAN", "MEJOR", "MIJAR",
    "NAJAR", "NOJOS", "RAJED", "REJON", "RIJAL", "TEJAD", "TEJAN", "TEJED", "UIJAN");
