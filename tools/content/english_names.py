"""English names of the catalogue's categories and dictionaries (the pivot for translators)."""

CATEGORIES = {
    0: 'basic concepts', 1: 'people | the human body', 2: 'clothing | accessories', 3: 'food',
    4: 'family | relatives | people around us', 5: 'people | feelings | miscellaneous',
    6: 'medicine', 7: 'the city', 8: 'home', 9: 'work | business', 10: 'professions | occupations',
    11: 'sport', 13: 'art', 15: 'technology', 16: 'transport', 18: 'events in a person\'s life',
    19: 'the planet', 20: 'fauna', 23: 'general terms', 24: 'basic verbs',
}

TITLES = [
    'Pronouns', 'Greetings. Farewells. Apologies. Thanks', 'Forms of address',
    'Numbers from 1 to 100', 'Numbers from 100', 'Numbers. Ordinal numbers', 'Numbers. Fractions',
    'Numbers. Arithmetic', 'Numbers. Miscellaneous', 'The most important verbs 1',
    'The most important verbs 2', 'The most important verbs 3', 'The most important verbs 4',
    'Colours', 'Questions', 'Function words. Adverbs 1', 'Days of the week', 'Hours. Times of day',
    'Months. Seasons', 'Time. Miscellaneous', 'Lines and shapes', 'Units of measurement',
    'Materials', 'Metals', 'People. General terms', 'Anatomy', 'The head', 'The body',
    'Clothes. Underwear', 'Headwear', 'Footwear', 'Fabrics. Materials', 'Accessories',
    'Personal care. Cosmetics', 'Watches and clocks', 'Groceries', 'Drinks', 'Sweets. Bread',
    'Dishes', 'Seasonings. Spices', 'Meals', 'Table setting', 'Restaurant', 'Family. Relatives',
    'Age', 'Character traits. Personality', 'Sleep', 'Humour. Laughter. Joy',
    'Communication. Dialogue. Conversation 1', 'Communication. Dialogue. Conversation 3',
    'Success. Luck. Failure', 'Offence. Quarrels. Negative emotions', 'Illnesses', 'Doctors',
    'Medicines. Supplies', 'Smoking. Tobacco', 'Places in town', 'Signs', 'House. Home',
    'House. Electricity', 'Flat', 'Bedding', 'Plumbing', 'Work. Business 1',
    'Telephone. Mobile phone', 'Exhibition', 'Mass media', 'Building work',
    'Farming jobs', 'Sports. Sportspeople', 'Ice hockey', 'Football', 'Sport. Miscellaneous',
    'Cinema', 'Fine art', 'Electricity', 'Ship', 'War. Military action 1', 'Police. Law 1',
    'Space', 'Birds. Singing. Sounds', 'Adjectives A-N', 'Verbs A-E',
]
