/* The access levels, the voices, the default class and the time zones. */

INSERT INTO G_ACCESS (ACCESS_CODE, ACCESS_NAME) VALUES (0, 'Student');
INSERT INTO G_ACCESS (ACCESS_CODE, ACCESS_NAME) VALUES (1, 'Teacher');
INSERT INTO G_ACCESS (ACCESS_CODE, ACCESS_NAME) VALUES (2, 'Administrator');
INSERT INTO G_ACCESS (ACCESS_CODE, ACCESS_NAME) VALUES (3, 'System Administrator');

INSERT INTO G_VOICE (VOICE_CODE, VOICE_NAME) VALUES (0, 'Bass');
INSERT INTO G_VOICE (VOICE_CODE, VOICE_NAME) VALUES (1, 'Tenor');
INSERT INTO G_VOICE (VOICE_CODE, VOICE_NAME) VALUES (2, 'Alto');
INSERT INTO G_VOICE (VOICE_CODE, VOICE_NAME) VALUES (3, 'Soprano');

INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME, CAN_DELETE) VALUES (1, 15, 'Default Class', 0);
INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (1, 15);

/* The standard offsets in use, named by region (tzdata, 2024). */
INSERT INTO G_TIME_ZONE VALUES (1, 'Baker Island, Howland Island', -720, 0);
INSERT INTO G_TIME_ZONE VALUES (2, 'American Samoa, Midway', -660, 0);
INSERT INTO G_TIME_ZONE VALUES (3, 'Hawaii', -600, 0);
INSERT INTO G_TIME_ZONE VALUES (4, 'Marquesas Islands', -570, 0);
INSERT INTO G_TIME_ZONE VALUES (5, 'Alaska', -540, 60);
INSERT INTO G_TIME_ZONE VALUES (6, 'Pacific Time (US and Canada)', -480, 60);
INSERT INTO G_TIME_ZONE VALUES (7, 'Mountain Time (US and Canada)', -420, 60);
INSERT INTO G_TIME_ZONE VALUES (8, 'Arizona', -420, 0);
INSERT INTO G_TIME_ZONE VALUES (9, 'Central Time (US and Canada)', -360, 60);
INSERT INTO G_TIME_ZONE VALUES (10, 'Central America, Mexico City', -360, 0);
INSERT INTO G_TIME_ZONE VALUES (11, 'Eastern Time (US and Canada)', -300, 60);
INSERT INTO G_TIME_ZONE VALUES (12, 'Bogota, Lima, Panama', -300, 0);
INSERT INTO G_TIME_ZONE VALUES (13, 'Atlantic Time (Canada)', -240, 60);
INSERT INTO G_TIME_ZONE VALUES (14, 'Caracas, La Paz, Puerto Rico', -240, 0);
INSERT INTO G_TIME_ZONE VALUES (15, 'Newfoundland', -210, 60);
INSERT INTO G_TIME_ZONE VALUES (16, 'Buenos Aires, Brasilia, Montevideo', -180, 0);
INSERT INTO G_TIME_ZONE VALUES (17, 'Greenland', -120, 60);
INSERT INTO G_TIME_ZONE VALUES (18, 'South Georgia, Fernando de Noronha', -120, 0);
INSERT INTO G_TIME_ZONE VALUES (19, 'Azores', -60, 60);
INSERT INTO G_TIME_ZONE VALUES (20, 'Cabo Verde', -60, 0);
INSERT INTO G_TIME_ZONE VALUES (21, 'London, Dublin, Lisbon', 0, 60);
INSERT INTO G_TIME_ZONE VALUES (22, 'Reykjavik, Accra, Dakar', 0, 0);
INSERT INTO G_TIME_ZONE VALUES (23, 'Central Europe (Berlin, Paris, Rome)', 60, 60);
INSERT INTO G_TIME_ZONE VALUES (24, 'West Central Africa (Lagos, Algiers)', 60, 0);
INSERT INTO G_TIME_ZONE VALUES (25, 'Eastern Europe (Athens, Helsinki, Kyiv)', 120, 60);
INSERT INTO G_TIME_ZONE VALUES (26, 'Cairo, Johannesburg, Harare', 120, 0);
INSERT INTO G_TIME_ZONE VALUES (27, 'Moscow, Istanbul, Nairobi, Riyadh', 180, 0);
INSERT INTO G_TIME_ZONE VALUES (28, 'Tehran', 210, 0);
INSERT INTO G_TIME_ZONE VALUES (29, 'Dubai, Baku, Tbilisi', 240, 0);
INSERT INTO G_TIME_ZONE VALUES (30, 'Kabul', 270, 0);
INSERT INTO G_TIME_ZONE VALUES (31, 'Karachi, Tashkent, Yekaterinburg', 300, 0);
INSERT INTO G_TIME_ZONE VALUES (32, 'India, Sri Lanka', 330, 0);
INSERT INTO G_TIME_ZONE VALUES (33, 'Nepal', 345, 0);
INSERT INTO G_TIME_ZONE VALUES (34, 'Dhaka, Bishkek, Omsk', 360, 0);
INSERT INTO G_TIME_ZONE VALUES (35, 'Yangon, Cocos Islands', 390, 0);
INSERT INTO G_TIME_ZONE VALUES (36, 'Bangkok, Hanoi, Jakarta', 420, 0);
INSERT INTO G_TIME_ZONE VALUES (37, 'Beijing, Perth, Singapore, Taipei', 480, 0);
INSERT INTO G_TIME_ZONE VALUES (38, 'Eucla', 525, 0);
INSERT INTO G_TIME_ZONE VALUES (39, 'Tokyo, Seoul', 540, 0);
INSERT INTO G_TIME_ZONE VALUES (40, 'Adelaide', 570, 60);
INSERT INTO G_TIME_ZONE VALUES (41, 'Darwin', 570, 0);
INSERT INTO G_TIME_ZONE VALUES (42, 'Sydney, Melbourne, Hobart', 600, 60);
INSERT INTO G_TIME_ZONE VALUES (43, 'Brisbane, Guam, Vladivostok', 600, 0);
INSERT INTO G_TIME_ZONE VALUES (44, 'Lord Howe Island', 630, 30);
INSERT INTO G_TIME_ZONE VALUES (45, 'Solomon Islands, New Caledonia', 660, 0);
INSERT INTO G_TIME_ZONE VALUES (46, 'Auckland, Wellington', 720, 60);
INSERT INTO G_TIME_ZONE VALUES (47, 'Fiji, Kamchatka, Marshall Islands', 720, 0);
INSERT INTO G_TIME_ZONE VALUES (48, 'Chatham Islands', 765, 60);
INSERT INTO G_TIME_ZONE VALUES (49, 'Tonga, Samoa', 780, 0);
INSERT INTO G_TIME_ZONE VALUES (50, 'Line Islands', 840, 0);

COMMIT WORK;
